#include "engine/audio/device_timeline.h"

#include "platform/log.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace Engine {

namespace {

namespace Log = Platform::Log;

// The window: the closest bounds of each bucket, over the last minute. One pair a bucket keeps the work bounded; a
// minute lets a crystal's rate change as it warms. Buckets are shorter while the window is young, as its first seconds
// are all there is to lay the line by.
constexpr double bucketSeconds = 0.5;
constexpr double youngBucketSeconds = 0.25;
constexpr double youngWindowSeconds = 10;
constexpr double windowSeconds = 60;
// The slopes searched; no device strays that far.
constexpr double widestRate = 0.05;
// What a device's rate is likely to be: within usualSpread of the one expected, but for strayShare of devices.
constexpr double usualSpread = 2e-4;
constexpr double strayShare = 0.1;
// Beyond this, the device's clock is odd enough to say so, once the window holds reportSpan seconds.
constexpr double usualRate = 0.005;
constexpr double reportSpan = 10;
// A mixer's step, before one has been seen.
constexpr double longestStep = 0.1;
// Seconds beyond a step by which a reading may lead or lag the line before it shows a jump, for the line's own error;
// and how long every reading must lag that far, as a late reading now and then does not.
constexpr double jumpMargin = 0.005;
constexpr double laggingPatience = 0.5;
// Readings kept while the clock stands still, as it may for long without a pause.
constexpr std::size_t mostLagging = 512;
// A clock that comes back this close to zero was reset.
constexpr double nearZero = 0.25;
// Seconds of room that rounding may take from bounds that touch; and how closely the slopes are searched, which over a
// window moves the line by far less.
constexpr double roomTolerance = 1e-9;
constexpr double slopePrecision = 1e-10;

/// Leaves the hull of points in order of place: from above (no point stands over an edge), or from below.
template <class Point>
void KeepHull(std::vector<Point>& points, double side) {
    std::size_t size = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point point = points[i];
        for (; size >= 2; --size) {
            const Point& a = points[size - 2];
            const Point& b = points[size - 1];
            const double turn =
                (b.place - a.place) * (point.clock - a.clock) - (b.clock - a.clock) * (point.place - a.place);
            if (side * turn < 0)
                break;
        }
        points[size++] = point;
    }
    points.resize(size);
}

} // namespace

void DeviceTimeline::Observe(double now, double deviceClock) {
    if (fixed || !std::isfinite(now) || !std::isfinite(deviceClock) || (last && now < last->place))
        return;
    const Reading reading{now, deviceClock};
    const std::optional<Reading> previous = std::exchange(last, reading);
    if (!previous) {
        // The first reading since the device opened or came back: its lag is anything up to a step.
        LayAgain({{reading, std::nullopt}}, rate);
        return;
    }
    bool finerStep = false;
    if (deviceClock > previous->clock) {
        const double advance = deviceClock - previous->clock;
        finerStep = step == 0 || advance < step;
        step = finerStep ? advance : step;
        known = true;
    }
    const Bucket entry{reading, Reading{previous->place, deviceClock}};

    // Ahead of the line by more than a step, or by more than its own error where no line runs between the readings'
    // bounds any more: the clock jumped forward.
    const double before = ClockAt(now);
    const double rateBefore = rate;
    const double lead = deviceClock - before;
    const double tolerance = Step() + jumpMargin;
    const auto jumpedForward = [&] {
        LayAgain({{reading, std::nullopt}}, rateBefore);
        Log::Message("The sound card's clock jumped {:.1f} ms forward from {:.3f} s, and was laid on the game's clock "
                     "again",
                     (ClockAt(now) - before) * 1000, before);
    };
    if (lead > tolerance)
        return jumpedForward();
    if (-lead <= tolerance) {
        // Whatever lagged before was only late.
        for (const Bucket& late : std::exchange(lagging, {}))
            Keep(late.high, late.low);
        Keep(reading, entry.low);
        if (finerStep)
            Lay();
        if (lead > jumpMargin && !bounded)
            jumpedForward();
        return;
    }

    // Behind by more than a step: read late, or the clock went back, or it stands. Only a clock that went back stays
    // behind and moves on; the line is laid again from where it first moved.
    if (lagging.size() >= mostLagging)
        lagging.erase(lagging.begin(), lagging.begin() + mostLagging / 2);
    lagging.push_back(entry);
    const double since = lagging.front().high.place;
    const auto moved = std::ranges::find_if(
        lagging, [&](const Bucket& late) { return late.high.clock != lagging.front().high.clock; });
    if (now - since < laggingPatience || moved == lagging.end())
        return;
    const double beforeAtStart = ClockAt(since);
    LayAgain({moved, lagging.end()}, rate);
    if (ClockAt(since) < nearZero)
        Log::Message("The sound card's clock went back to zero from {:.3f} s, as after a reset, and was laid on the "
                     "game's clock again",
                     beforeAtStart);
    else
        Log::Message(
            "The sound card's clock jumped {:.1f} ms back from {:.3f} s, and was laid on the game's clock again",
            (before - ClockAt(now)) * 1000, before);
}

void DeviceTimeline::Fix(double place, double deviceClock) {
    Reset();
    anchorPlace = place;
    anchorClock = deviceClock;
    known = fixed = true;
}

void DeviceTimeline::Forget() {
    priorRate = rate;
    known = fixed = false;
    last.reset();
    lagging.clear();
    bucket.reset();
    window.clear();
}

void DeviceTimeline::Reset() {
    *this = DeviceTimeline();
}

bool DeviceTimeline::Known() const {
    return known;
}

double DeviceTimeline::ClockAt(double place) const {
    return anchorClock + rate * (place - anchorPlace);
}

double DeviceTimeline::PlaceOf(double deviceClock) const {
    return anchorPlace + (deviceClock - anchorClock) / rate;
}

double DeviceTimeline::Rate() const {
    return rate;
}

void DeviceTimeline::Keep(const Reading& reading, const std::optional<Reading>& low) {
    const bool young = window.empty() || reading.place - window.front().high.place < youngWindowSeconds;
    if (!bucket || reading.place - bucketStart >= (young ? youngBucketSeconds : bucketSeconds)) {
        if (bucket)
            window.push_back(*bucket);
        while (!window.empty() && window.front().high.place < reading.place - windowSeconds)
            window.pop_front();
        bucket = Bucket{reading, low};
        bucketStart = reading.place;
        Lay();
        return;
    }
    // The line moves only for a reading that bounds it more closely than the window does.
    bool closer = reading.clock > ClockAt(reading.place);
    if (Height(reading) > Height(bucket->high))
        bucket->high = reading;
    if (low) {
        if (!bucket->low || Height(*low) < Height(*bucket->low))
            bucket->low = low;
        closer = closer || low->clock + step < ceilingClock + rate * (low->place - anchorPlace);
    }
    if (closer)
        Lay();
}

void DeviceTimeline::LayAgain(std::vector<Bucket> readings, double expectedRate) {
    priorRate = expectedRate;
    lagging.clear();
    bucket.reset();
    window.clear();
    for (const Bucket& entry : readings)
        Keep(entry.high, entry.low);
}

double DeviceTimeline::Height(const Reading& reading) const {
    return reading.clock - ClockAt(reading.place);
}

double DeviceTimeline::Step() const {
    return step > 0 ? step : longestStep;
}

void DeviceTimeline::Lay() {
    highs.clear();
    lows.clear();
    const auto gather = [this](const Bucket& entry) {
        highs.push_back(entry.high);
        if (entry.low && step > 0)
            lows.push_back({entry.low->place, entry.low->clock + step});
    };
    std::ranges::for_each(window, gather);
    if (bucket)
        gather(*bucket);
    if (highs.empty())
        return;
    const double place = highs.back().place;
    const double span = place - highs.front().place;
    double meanPlace = 0;
    for (const Reading& high : highs)
        meanPlace += high.place / static_cast<double>(highs.size());
    KeepHull(highs, 1);
    KeepHull(lows, -1);

    // Every line of that slope that runs between the bounds, at the newest place: from floorOf to ceilingOf.
    const auto floorOf = [&](double slope) {
        double floor = -std::numeric_limits<double>::infinity();
        for (const Reading& high : highs)
            floor = std::max(floor, high.clock + slope * (place - high.place));
        return floor;
    };
    const auto ceilingOf = [&](double slope) {
        double ceiling = std::numeric_limits<double>::infinity();
        for (const Reading& low : lows)
            ceiling = std::min(ceiling, low.clock + slope * (place - low.place));
        return ceiling;
    };
    const auto room = [&](double slope) { return ceilingOf(slope) - floorOf(slope); };

    // Of the lines over the lower bounds, the one lowest at the readings' mean place runs through the hull's edge
    // there: the closest to the truth when the lags are spread evenly over a step, as they soon are.
    double lowest = priorRate;
    if (highs.size() >= 2) {
        std::size_t edge = 0;
        while (edge + 2 < highs.size() && highs[edge + 1].place < meanPlace)
            ++edge;
        const Reading& a = highs[edge];
        const Reading& b = highs[edge + 1];
        lowest = std::clamp((b.clock - a.clock) / (b.place - a.place), 1 - widestRate, 1 + widestRate);
    }

    // While the readings have met the line in one stretch of time only, as when the game's pictures keep pace with
    // the mixer, that line may lean well away from the truth. The slopes that leave room between the lower and upper
    // bounds, weighed by that room and by how likely each slope is, hold it: their mean, give or take how widely they
    // spread. The room is concave in the slope, so a golden-section search finds its widest, and halving the way out
    // from there finds where it closes.
    double slope = priorRate;
    bounded = true;
    if (!lows.empty()) {
        const double shrink = (std::sqrt(5.0) - 1) / 2;
        double from = 1 - widestRate, to = 1 + widestRate;
        double a = to - shrink * (to - from), b = from + shrink * (to - from);
        double roomA = room(a), roomB = room(b);
        while (to - from > slopePrecision) {
            if (roomA < roomB) {
                from = a;
                a = b;
                roomA = roomB;
                b = from + shrink * (to - from);
                roomB = room(b);
            } else {
                to = b;
                b = a;
                roomB = roomA;
                a = to - shrink * (to - from);
                roomA = room(a);
            }
        }
        const double roomiest = (from + to) / 2;
        bounded = room(roomiest) >= -roomTolerance;
        if (bounded) {
            const auto edge = [&](double closed) {
                double open = roomiest;
                while (std::abs(open - closed) > slopePrecision) {
                    const double middle = (closed + open) / 2;
                    (room(middle) >= -roomTolerance ? open : closed) = middle;
                }
                return open;
            };
            const double least = edge(1 - widestRate), most = edge(1 + widestRate);
            // Most crystals keep within a few parts in ten thousand of the computer's; a few stray to the widest.
            double weights = 0, sum = 0, squares = 0; // of the slopes less the expected one
            const auto weigh = [&](double from, double to, const auto& likelihood) {
                constexpr int samples = 16;
                if (to <= from)
                    return;
                for (int i = 0; i <= samples; ++i) {
                    const double at = from + (to - from) * i / samples;
                    const double weight = likelihood(at) * std::max(room(at), 0.0) * (to - from) / samples;
                    weights += weight;
                    sum += weight * (at - priorRate);
                    squares += weight * (at - priorRate) * (at - priorRate);
                }
            };
            weigh(std::max(least, priorRate - 5 * usualSpread), std::min(most, priorRate + 5 * usualSpread),
                  [&](double at) {
                      return (1 - strayShare) * std::exp(-0.5 * std::pow((at - priorRate) / usualSpread, 2)) /
                             (usualSpread * std::sqrt(2 * std::numbers::pi));
                  });
            weigh(least, most, [](double) { return strayShare / (2 * widestRate); });
            const double mean = weights > 0 ? sum / weights : roomiest - priorRate;
            const double spread = weights > 0 ? std::sqrt(std::max(squares / weights - mean * mean, 0.0)) : 0;
            slope = std::clamp(lowest, priorRate + mean - spread, priorRate + mean + spread);
        } else {
            // No line runs between them: the clock jumped by less than a step, or its steps are not what they seemed.
            // The lower bounds alone are sure.
            slope = lowest;
        }
    }

    anchorPlace = place;
    rate = slope;
    anchorClock = floorOf(slope);
    ceilingClock = bounded ? ceilingOf(slope) : std::numeric_limits<double>::infinity();

    if (bounded && span >= reportSpan && std::abs(rate - 1) > usualRate && !rateReported) {
        rateReported = true;
        Log::Message("The sound card's clock runs {:.2f}% {} than the computer's, more than a sound card should",
                     std::abs(rate - 1) * 100, rate > 1 ? "faster" : "slower");
    }
}

} // namespace Engine
