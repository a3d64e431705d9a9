#include "engine/audio/device_timeline.h"

#include "platform/log.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

namespace Log = Platform::Log;

// The least lagging reading of each quarter of a second, over the last minute, lays the line: enough for the lags to
// spread over whole steps of any mixer, few enough to lay it again at every bucket, and a minute lets a crystal's rate
// change as it warms.
constexpr double bucketSeconds = 0.25;
// While the window is young, its first seconds are all there is to lay the line by, and its buckets are shorter.
constexpr double youngBucketSeconds = 0.1;
constexpr double youngWindowSeconds = 10;
constexpr double windowSeconds = 60;
// Before the readings span this long, the rate is the one expected; the origin alone is laid.
constexpr double shortestSpan = 1;
// The slopes believed; no device strays that far.
constexpr double widestRate = 0.05;
// Beyond this, the device's clock is odd enough to say so, once the window holds reportSpan seconds.
constexpr double usualRate = 0.005;
constexpr double reportSpan = 10;
// A reading this far ahead of the line shows that the clock jumped forward: farther than the line strays while it is
// being learnt. Every reading for a while this far behind it shows that it jumped back: farther than a mixer steps,
// and longer than a reading or a mixer is late.
constexpr double leadOfAJump = 0.008;
constexpr double lagOfAJump = 0.06;
constexpr double laggingPatience = 0.5;
// A clock that comes back this close to zero was reset.
constexpr double nearZero = 0.25;

} // namespace

void DeviceTimeline::Observe(double now, double deviceClock) {
    if (fixed || !std::isfinite(now) || !std::isfinite(deviceClock))
        return;
    const Reading current{now, deviceClock};
    if (!reading) {
        reading = true;
        firstClock = deviceClock;
        LayAgain({current});
        return;
    }
    known = known || deviceClock != firstClock;

    const double before = ClockAt(now);
    // A line laid on the readings of a moment may lie up to a step low; and while it is young, its slope may be that of
    // a mixer falling behind, some wave writers doing so by a step over a second or two before they catch up. A
    // reading that the window's readings explain at the rate expected is no jump.
    const bool settled = !window.empty() && now - window.front().place >= shortestSpan;
    const bool young = window.empty() || now - window.front().place < youngWindowSeconds;
    if (deviceClock - before > leadOfAJump && settled && !behind &&
        (!young || LeadAtExpectedRate(current) > leadOfAJump)) {
        LayAgain({current});
        Log::Message("The sound card's clock jumped {:.1f} ms forward from {:.3f} s, and was laid on the game's clock "
                     "again",
                     (deviceClock - before) * 1000, before);
        return;
    }
    // A clock that stood for a while and moved on stays behind the line until it has run at a device's pace for a
    // while, whether it lags the line or has caught up with it.
    const bool movedOn = behind && behind->moved && now - behind->first.place >= laggingPatience;
    if (Lag(current) > lagOfAJump || movedOn) {
        // Read late, or mixed late, or the clock stood or went back: only a clock that stood or went back stays
        // behind and moves on. One that stood may then catch up with where it would have been, faster than any
        // device runs, and then wait for its output to take up what it rushed, as a sound server let go does: it is
        // laid again once it has run at its pace for half a second.
        const auto paced = [&](const Reading& from) {
            const double ran = deviceClock - from.clock, seconds = now - from.place;
            return ran <= (1 + widestRate) * seconds + lagOfAJump && ran >= (1 - widestRate) * seconds - lagOfAJump;
        };
        if (!behind)
            behind = Behind{current, std::nullopt, current, current};
        else if (!behind->moved && deviceClock != behind->first.clock)
            behind->moved = behind->paced = behind->least = current;
        else if (behind->moved && !paced(behind->paced))
            behind->paced = behind->least = current;
        else if (behind->moved && Lag(current) < Lag(behind->least))
            behind->least = current;
        if (!behind->moved || now - behind->first.place < laggingPatience ||
            now - behind->paced.place < laggingPatience)
            return;
        const Behind was = *behind;
        const double beforeAtStart = ClockAt(was.first.place), stoodAt = highestClock;
        const double stoodFor = was.moved->place - PlaceOf(stoodAt);
        LayAgain({was.paced, was.least});
        if (was.moved->clock >= stoodAt) {
            // It stood, and moved on from where it stood: said, unless it stood at its first steps, which a card may
            // mix before its output starts to pull them.
            if (stoodAt - firstClock >= nearZero)
                Log::Message("The sound card's clock stood still for {:.1f} s at {:.3f} s, and was laid on the game's "
                             "clock again",
                             stoodFor, stoodAt);
        } else if (ClockAt(was.first.place) < nearZero)
            Log::Message("The sound card's clock went back to zero from {:.3f} s, as after a reset, and was laid on "
                         "the game's clock again",
                         beforeAtStart);
        else
            Log::Message(
                "The sound card's clock jumped {:.1f} ms back from {:.3f} s, and was laid on the game's clock again",
                (before - ClockAt(now)) * 1000, before);
        return;
    }
    behind.reset();
    highestClock = std::max(highestClock, deviceClock);

    if (now - bucketStart >= (young ? youngBucketSeconds : bucketSeconds)) {
        if (!open.empty())
            window.push_back(open.front());
        while (!window.empty() && window.front().place < now - windowSeconds)
            window.pop_front();
        open = {current};
        bucketStart = now;
        Lay();
        return;
    }
    if (open.empty() || Lag(current) < Lag(open.front())) {
        open = {current};
        // Only a reading above the line moves it at once; the others wait for their bucket to close.
        if (Lag(current) < 0)
            Lay();
    }
}

void DeviceTimeline::Fix(double place, double deviceClock) {
    Reset();
    anchorPlace = place;
    anchorClock = deviceClock;
    known = fixed = true;
}

void DeviceTimeline::Forget() {
    // A rate learnt on a young window may be a mixer's falling behind; the one expected before is kept then. Whichever
    // is kept holds while the new window is young, however old the line was: a card that has just started to play
    // again may mix later and later for a second or two, as one just opened may, and would lean a rate learnt anew.
    if (Span() >= youngWindowSeconds) {
        expectedRate = rate;
        expectedSpan = Span();
    } else {
        rate = expectedRate;
    }
    expectedSpan = std::max(expectedSpan, youngWindowSeconds);
    known = fixed = reading = false;
    window.clear();
    open.clear();
    behind.reset();
}

void DeviceTimeline::Reset() {
    *this = DeviceTimeline();
}

bool DeviceTimeline::Known() const {
    return known;
}

bool DeviceTimeline::Stands(double now) const {
    return behind && !behind->moved && now - behind->first.place >= laggingPatience &&
           highestClock - firstClock >= nearZero;
}

std::optional<double> DeviceTimeline::StoodFor() const {
    if (!behind || !behind->moved || behind->moved->clock < highestClock)
        return std::nullopt;
    return behind->moved->place - PlaceOf(highestClock);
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

void DeviceTimeline::LayAgain(const std::vector<Reading>& readings) {
    // The rate holds across a jump, and holds again for as long as the readings that it was learnt on spanned, up to
    // 10 s. One still held was learnt on those before.
    expectedRate = rate;
    if (!window.empty() && Span() >= HeldSpan())
        expectedSpan = Span();
    window.clear();
    behind.reset();
    open.clear();
    bucketStart = laidAt = readings.front().place;
    highestClock = -INFINITY;
    for (const Reading& each : readings) {
        highestClock = std::max(highestClock, each.clock);
        if (open.empty() || Lag(each) < Lag(open.front()))
            open = {each};
    }
    anchorPlace = open.front().place;
    anchorClock = open.front().clock;
    Lay();
}

double DeviceTimeline::LeadAtExpectedRate(const Reading& reading) const {
    // Below the lowest line of that slope that no reading stands above.
    double line = -INFINITY;
    const auto raise = [&](const Reading& each) {
        line = std::max(line, each.clock + expectedRate * (reading.place - each.place));
    };
    std::ranges::for_each(window, raise);
    std::ranges::for_each(open, raise);
    return reading.clock - line;
}

double DeviceTimeline::HeldSpan() const {
    return std::max(shortestSpan, std::min(expectedSpan, youngWindowSeconds));
}

double DeviceTimeline::Span() const {
    if (window.empty())
        return 0;
    return (open.empty() ? window.back() : open.front()).place - window.front().place;
}

void DeviceTimeline::Lay() {
    hull.assign(window.begin(), window.end());
    hull.insert(hull.end(), open.begin(), open.end());
    if (hull.empty())
        return;
    const double span = hull.back().place - hull.front().place;
    double meanPlace = 0;
    for (const Reading& each : hull)
        meanPlace += each.place / static_cast<double>(hull.size());

    // The readings' upper hull: no reading stands above an edge.
    std::size_t size = 0;
    for (const Reading& point : std::vector<Reading>(hull)) {
        for (; size >= 2; --size) {
            const Reading& a = hull[size - 2];
            const Reading& b = hull[size - 1];
            if ((b.place - a.place) * (point.clock - a.clock) - (b.clock - a.clock) * (point.place - a.place) < 0)
                break;
        }
        hull[size++] = point;
    }
    hull.resize(size);

    // Of the lines that no reading stands above, the one lowest at the readings' mean place lags them least in all:
    // it runs along the hull's edge over that place. Until the readings span a while, the rate is the one expected: a
    // mixer that falls behind for a second or two would lean a young line with it.
    rate = expectedRate;
    if (span >= HeldSpan() && hull.size() >= 2) {
        std::size_t edge = 0;
        while (edge + 2 < hull.size() && hull[edge + 1].place < meanPlace)
            ++edge;
        const Reading& a = hull[edge];
        const Reading& b = hull[edge + 1];
        rate = std::clamp((b.clock - a.clock) / (b.place - a.place), 1 - widestRate, 1 + widestRate);
    }
    // The lowest line of that slope that no reading stands above.
    anchorPlace = hull.back().place;
    anchorClock = -INFINITY;
    for (const Reading& each : hull)
        anchorClock = std::max(anchorClock, each.clock + rate * (anchorPlace - each.place));

    if (span >= reportSpan && std::abs(rate - 1) > usualRate && !rateReported) {
        rateReported = true;
        Log::Message("The sound card's clock runs {:.2f}% {} than the computer's, more than a sound card should",
                     std::abs(rate - 1) * 100, rate > 1 ? "faster" : "slower");
    }
}

} // namespace Engine
