#include "engine/audio/device_timeline.h"
#include "support/heap.h"
#include "support/log_capture.h"

#include <fmt/format.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <random>
#include <utility>
#include <vector>

namespace Morvale::Halcyn::Testing {
namespace {

using Engine::DeviceTimeline;

constexpr double opened = 12.5; ///< the place at which each device opens, reading 0
constexpr double tolerance = 0.002;

/// A sound card's clock: a line that its mixer follows in steps of one update, each read as the last step taken.
class SimulatedClock {
public:
    SimulatedClock(double rate, double step) : rate(rate), step(step) {}

    /// What the device has mixed, to the sample.
    double Truth(double place) const { return base + rate * (Running(place) - origin); }
    double Read(double place) const { return base + std::floor(rate * (Running(place) - origin) / step) * step; }

    void Jump(double seconds) { base += seconds; }
    void ResetAt(double place) {
        base = 0;
        origin = place;
    }
    /// For a device whose clock stands that long from that place, as when it is suspended or its sound server stalls,
    /// and then moves on from where it stood.
    void Stand(double from, double seconds) {
        standFrom = from;
        stood = seconds;
    }

private:
    /// Where the clock would stand if it had never stood still.
    double Running(double place) const { return place < standFrom ? place : std::max(standFrom, place - stood); }

    double standFrom = INFINITY;
    double stood = 0;
    double rate; ///< device seconds a second
    double step; ///< seconds
    double origin = opened;
    double base = 0; ///< what the clock read at `origin`
};

/// When a game reads the clock: at the start and end of each frame at 60 pictures a second, or in bursts of three
/// before each picture at 20, on a slow machine whose pictures take 35 to 65 ms. One reading in 50 is late, by up to
/// 100 ms: the thread was descheduled between reading the clock and reading the time.
class Reader {
public:
    enum class Pace { Smooth, Slow };

    Reader(Pace pace, unsigned seed, double start) : pace(pace), random(seed), frame(start), thread(start) {}

    /// The place at which the clock is read, and then the one at which the time is.
    std::pair<double, double> Next() {
        if (due.empty())
            Schedule();
        const double read = std::max(due.front(), thread);
        due.erase(due.begin());
        const double late = Uniform(0, 1) < 0.02 ? Uniform(0, 0.1) : 0;
        thread = read + late + 1e-6;
        return {read, thread};
    }

private:
    void Schedule() {
        if (pace == Pace::Smooth) {
            due = {frame + Uniform(0, 3e-4), frame + Uniform(5e-4, 12e-3)};
            frame += Uniform(0.9, 1.1) / 60;
        } else {
            const double second = frame + Uniform(5e-4, 4e-3);
            due = {frame, second, second + Uniform(5e-4, 4e-3)};
            frame += Uniform(0.7, 1.3) / 20;
        }
    }

    double Uniform(double low, double high) { return std::uniform_real_distribution(low, high)(random); }

    Pace pace;
    std::mt19937 random;
    double frame;
    double thread;
    std::vector<double> due;
};

/// The game's readings on a sound card: the frames', and between them those of a thread that reads the clock every
/// millisecond or a little more, one wake-up in ten up to 20 ms late on a busy machine. The time line takes them in
/// the order that they were read.
class GameReader {
public:
    GameReader(Reader::Pace pace, unsigned seed, double start)
        : frames(pace, seed, start), random(seed + 1), frame(frames.Next()), thread{start, start + 1e-6} {}

    std::pair<double, double> Next() {
        if (frame.second < thread.second)
            return std::exchange(frame, frames.Next());
        const double late = Uniform(0, 1) < 0.1 ? Uniform(0, 0.02) : 0;
        const double woken = thread.second + 1e-3 + Uniform(5e-5, 1e-3) + late;
        return std::exchange(thread, std::pair{woken, woken + 1e-6});
    }

private:
    double Uniform(double low, double high) { return std::uniform_real_distribution(low, high)(random); }

    Reader frames;
    std::mt19937 random;
    std::pair<double, double> frame;
    std::pair<double, double> thread;
};

struct Worst {
    double error = 0; ///< seconds between the estimate of the clock and the truth
    double at = 0;    ///< the place where it was

    /// The line's estimate at a place, against the truth there.
    void Take(const DeviceTimeline& timeline, double place, double truth, double at) {
        if (const double off = std::abs(timeline.ClockAt(place) - truth); off > error)
            *this = {off, at};
    }
};

/// Reads the clock until that place: the worst errors of the estimates from `from` on.
template <class Readings>
Worst Feed(DeviceTimeline& timeline, const SimulatedClock& clock, Readings& reader, double until, double from) {
    Worst worst;
    for (auto [read, now] = reader.Next(); now < until; std::tie(read, now) = reader.Next()) {
        timeline.Observe(now, clock.Read(read));
        if (now >= from)
            worst.Take(timeline, now, clock.Truth(now), now);
    }
    return worst;
}

int Jumps(LogCapture& log) {
    return log.Take("The sound card's clock jumped") + log.Take("The sound card's clock went back");
}

/// Runs `test` on each simulated card of the rate tests, read at 60 or 20 pictures a second, mixing in steps of 5 to
/// 50 ms, and running 0.5% slow to 0.5% fast, with what tells it in a failure.
void ForEachCard(const std::function<void(Reader::Pace, double step, double rate, const std::string& card)>& test) {
    for (const auto pace : {Reader::Pace::Smooth, Reader::Pace::Slow})
        for (const double step : {0.005, 1024.0 / 44100, 0.05})
            for (const double rate : {0.995, 1 - 2e-4, 1.0, 1 + 2e-4, 1.005})
                test(pace, step, rate,
                     fmt::format("{} Hz, step {}, rate {}", pace == Reader::Pace::Smooth ? 60 : 20, step, rate));
}

TEST(DeviceTimelineTest, FollowsADeviceWithinTwoMillisecondsForAnHour) {
    ForEachCard([](Reader::Pace pace, double step, double rate, const std::string& card) {
        LogCapture log;
        DeviceTimeline timeline;
        SimulatedClock clock(rate, step);
        Reader reader(pace, 1, opened);
        // A step as long as a slow game's picture takes longer to meet the line at both ends of the window, and a slow
        // game's bursts of readings meet a step of 23 ms less often than a smooth game's.
        const double from = step >= 0.04 ? 10 : pace == Reader::Pace::Slow ? 3 : 2;
        const Worst worst = Feed(timeline, clock, reader, opened + 3600, opened + from);
        EXPECT_LT(worst.error, tolerance) << card << ", at " << worst.at - opened << " s";
        EXPECT_NEAR(timeline.Rate(), rate, 1e-5) << card;
        for (const double place : {opened, opened + 3000.0, opened + 3700.0})
            EXPECT_NEAR(timeline.PlaceOf(timeline.ClockAt(place)), place, 1e-9) << card;
        EXPECT_EQ(Jumps(log), 0) << card << ": a late reading is no jump";
        if (std::abs(rate - 1) < 0.004) {
            EXPECT_EQ(log.Take("The sound card's clock runs"), 0) << card;
        }
        log.Clear();
    });
}

TEST(DeviceTimelineTest, FollowsTheGamesReadingsWithinTwoMillisecondsFromTwoSeconds) {
    // The frames' readings alone take up to 3 s to come within 2 ms, or 10 s for steps of 50 ms, as above; those of the
    // thread between them fall just after a step of any mixer.
    ForEachCard([](Reader::Pace pace, double step, double rate, const std::string& card) {
        LogCapture log;
        DeviceTimeline timeline;
        SimulatedClock clock(rate, step);
        GameReader reader(pace, 7, opened);
        const Worst worst = Feed(timeline, clock, reader, opened + 60, opened + 2);
        EXPECT_LT(worst.error, tolerance) << card << ", at " << worst.at - opened << " s";
        EXPECT_EQ(Jumps(log), 0) << card;
        log.Clear();
    });
}

/// Readings of a real device's clock, each the game's time and then the clock, from the file of that name; and where
/// the truth's line of rate 1 meets the game's clock, through the reading that lags least once the clock has moved.
std::pair<std::vector<std::pair<double, double>>, double> Recorded(const char* name) {
    std::ifstream file(std::string(HALCYN_ENGINE_TEST_DATA "/") + name);
    std::vector<std::pair<double, double>> readings;
    for (double now = 0, clock = 0; file >> now >> clock;)
        readings.emplace_back(now, clock);
    double origin = INFINITY;
    for (const auto& [now, clock] : readings)
        if (clock != readings.front().second)
            origin = std::min(origin, now - clock);
    return {readings, origin};
}

/// Feeds recorded readings to the line as if the first were taken at `place` with the device's clock at `clock`: the
/// worst errors of the estimates from `from` seconds into them, against a clock that runs on from there at the
/// computer's rate, as the recorded one did.
Worst Replay(DeviceTimeline& timeline, const std::vector<std::pair<double, double>>& readings, double origin,
             double place, double clock, double from) {
    const double first = readings.front().first;
    Worst worst;
    for (const auto& [now, read] : readings) {
        timeline.Observe(place + now - first, clock + read);
        if (now - first >= from)
            worst.Take(timeline, place + now - first, clock + now - origin, now - first);
    }
    return worst;
}

TEST(DeviceTimelineTest, FollowsTheWaveWriterWithoutTakingItsLateStepsForJumps) {
    // Readings of sound cards whose mixers run on the computer's clock: OpenAL's wave writer, and a sound server's null
    // output, near enough. The truth is the line of rate 1 through the reading that lags least once the clock has
    // moved.
    struct Case {
        const char* file;
        const char* what;
        double rate; ///< how close the rate comes by the end
    };
    const Case cases[] = {
        // The game's menu on two cores: the mixer steps late by some milliseconds at a time.
        {"wave_writer_clock.txt", "a busy machine", 1e-5},
        // A game that drew two pictures a second, its clock read every millisecond besides: the idle mixer falls
        // behind by half a millisecond at each step of 46 ms, and catches up by a step about every two seconds, which
        // at first looks like a clock that runs 1% slow and then jumps forward.
        {"idle_wave_writer_clock.txt", "an idle mixer", 5e-4},
        // The game's launch on a sound server: its stream mixes three steps as it opens, and its clock stands there for
        // half a second before the server pulls them, which is no reset.
        {"pulse_server_clock.txt", "a sound server's stream", 5e-4},
    };
    for (const auto& [name, what, rateTolerance] : cases) {
        const auto [readings, origin] = Recorded(name);
        ASSERT_GT(readings.size(), 3000u) << what;

        LogCapture log;
        DeviceTimeline timeline;
        Worst worst;
        for (const auto& [now, clock] : readings) {
            timeline.Observe(now, clock);
            if (now - readings.front().first >= 3)
                worst.Take(timeline, now, now - origin, now);
        }
        EXPECT_LT(worst.error, 0.003) << what << ", at " << worst.at - readings.front().first << " s";
        EXPECT_NEAR(timeline.Rate(), 1, rateTolerance) << what;
        EXPECT_EQ(Jumps(log), 0) << what;
        EXPECT_EQ(log.Take("The sound card's clock stood"), 0) << what;
    }
}

TEST(DeviceTimelineTest, LaysAClockThatJumpedAgainWithinASecond) {
    struct Case {
        const char* jump;
        std::function<void(SimulatedClock&, double place)> make;
        const char* logged;
    };
    const Case cases[] = {
        {"forward", [](SimulatedClock& clock, double) { clock.Jump(0.3); }, "ms forward"},
        {"forward by less than a step", [](SimulatedClock& clock, double) { clock.Jump(0.012); }, "ms forward"},
        {"back", [](SimulatedClock& clock, double) { clock.Jump(-0.3); }, "ms back"},
        {"to zero", [](SimulatedClock& clock, double place) { clock.ResetAt(place); }, "went back to zero from 3"},
    };
    for (const auto& [jump, make, logged] : cases) {
        LogCapture log;
        DeviceTimeline timeline;
        SimulatedClock clock(1 + 2e-4, 1024.0 / 44100);
        Reader reader(Reader::Pace::Smooth, 2, opened);
        constexpr double jumped = opened + 30.4;
        Feed(timeline, clock, reader, jumped, jumped);
        make(clock, jumped);
        Feed(timeline, clock, reader, jumped + 1, jumped + 1);
        const Worst worst = Feed(timeline, clock, reader, jumped + 60, jumped + 1);
        EXPECT_LT(worst.error, tolerance) << jump << ", at " << worst.at - jumped << " s after";
        EXPECT_EQ(log.Take(logged), 1) << jump;
        EXPECT_EQ(Jumps(log), 0) << jump << ": one line";
    }
}

TEST(DeviceTimelineTest, KeepsNoMoreForAClockThatStandsAndLaysItAgainOnceItMovesOn) {
    // A card that stays connected while its clock stands, as a stalled sound server's does, read as the game reads it.
    LogCapture log;
    DeviceTimeline timeline;
    SimulatedClock clock(1 + 2e-4, 1024.0 / 44100);
    GameReader reader(Reader::Pace::Smooth, 6, opened);
    constexpr double stood = opened + 60, minute = 60;
    Feed(timeline, clock, reader, stood, stood);
    clock.Stand(stood, 10 * minute);
    Feed(timeline, clock, reader, stood + minute, stood + minute);
    const auto held = static_cast<std::ptrdiff_t>(HeldOnTheHeap());
    Feed(timeline, clock, reader, stood + 10 * minute, stood + 10 * minute);
    if (held > 0)
        EXPECT_LT(static_cast<std::ptrdiff_t>(HeldOnTheHeap()) - held, 1024)
            << "bytes held for nine more minutes of a clock that stands";
    else
        fmt::print("The heap is not checked: this allocator does not tell what it holds\n");

    const Worst worst = Feed(timeline, clock, reader, stood + 10 * minute + 60, stood + 10 * minute + 1);
    EXPECT_LT(worst.error, tolerance) << "at " << worst.at - stood - 10 * minute << " s after it moved on";
    EXPECT_EQ(log.Take("The sound card's clock stood still for 600.0 s at 60.0"), 1);
    EXPECT_EQ(Jumps(log), 0) << "a clock that stood neither jumped nor went back";
    if (held == 0)
        GTEST_SKIP() << "The heap was not checked: this allocator does not tell what it holds";
}

TEST(DeviceTimelineTest, SaysOnceThatADeviceRunsFarFromTheComputer) {
    for (const auto& [rate, logged] : {std::pair{1.01, "runs 1.00% faster"}, std::pair{0.99, "runs 1.00% slower"}}) {
        LogCapture log;
        DeviceTimeline timeline;
        SimulatedClock clock(rate, 1024.0 / 44100);
        Reader reader(Reader::Pace::Smooth, 3, opened);
        const Worst worst = Feed(timeline, clock, reader, opened + 600, opened + 2);
        EXPECT_LT(worst.error, tolerance) << rate << ", at " << worst.at - opened << " s";
        EXPECT_NEAR(timeline.Rate(), rate, 1e-5);
        EXPECT_EQ(log.Take(logged), 1) << rate;
        EXPECT_EQ(Jumps(log), 0) << rate;
    }
}

TEST(DeviceTimelineTest, KeepsTheRateOfADeviceThatWasSuspended) {
    LogCapture log;
    DeviceTimeline timeline;
    constexpr double rate = 1.005;
    SimulatedClock clock(rate, 1024.0 / 44100);
    Reader before(Reader::Pace::Smooth, 4, opened);
    EXPECT_FALSE(timeline.Known());
    Feed(timeline, clock, before, opened + 60, opened + 60);
    EXPECT_TRUE(timeline.Known());
    const double measured = timeline.Rate();
    EXPECT_NEAR(measured, rate, 1e-5);

    constexpr double resumed = opened + 70;
    clock.Stand(opened + 60, 10);
    timeline.Forget();
    EXPECT_FALSE(timeline.Known());
    EXPECT_EQ(timeline.Rate(), measured);
    Reader after(Reader::Pace::Smooth, 5, resumed);
    Feed(timeline, clock, after, resumed + 0.5, resumed + 0.5);
    EXPECT_TRUE(timeline.Known()) << "the mixer has taken steps since";
    const Worst worst = Feed(timeline, clock, after, resumed + 60, resumed + 0.5);
    EXPECT_LT(worst.error, tolerance) << "at " << worst.at - resumed << " s after";
    EXPECT_EQ(Jumps(log), 0) << "a pause is no jump";

    timeline.Reset();
    EXPECT_FALSE(timeline.Known());
    EXPECT_EQ(timeline.Rate(), 1) << "another device";
}

TEST(DeviceTimelineTest, BackFromTheBackgroundItKeepsTheRateItLearntWhileTheLineIsYoung) {
    // A card at the computer's rate, then the background, and back the readings of an idle wave writer that has just
    // started: it falls behind by half a millisecond a step for two seconds, which a young line would take for its
    // slope. A line younger than 10 s at the background holds the rate expected of it, one older the rate it learnt.
    const auto [readings, origin] = Recorded("idle_wave_writer_clock.txt");
    for (const double before : {3.0, 5.0, 9.0, 60.0}) {
        LogCapture log;
        DeviceTimeline timeline;
        SimulatedClock clock(1, 2048.0 / 44100);
        GameReader reader(Reader::Pace::Smooth, 8, opened);
        Feed(timeline, clock, reader, opened + before, opened + before);
        timeline.Forget();
        const double resumed = opened + before + 10;
        const double stood = clock.Read(opened + before);
        const Worst worst = Replay(timeline, readings, origin, resumed, stood, 0.5);
        EXPECT_LT(worst.error, tolerance) << before << " s before the background, at " << worst.at << " s after";
        EXPECT_EQ(Jumps(log), 0) << before << " s before the background";
    }
}

TEST(DeviceTimelineTest, AJumpSoonAfterTheBackgroundKeepsTheRateHeldForTenSeconds) {
    // A minute of a card at the computer's rate, the background, and 1.5 s after the return a jump forward, after which
    // the readings are those of an idle wave writer that has just started, as in the test above: the rate held across
    // the background holds across the jump too, as long as it would have without it.
    const auto [readings, origin] = Recorded("idle_wave_writer_clock.txt");
    LogCapture log;
    DeviceTimeline timeline;
    SimulatedClock clock(1, 2048.0 / 44100);
    GameReader before(Reader::Pace::Smooth, 8, opened);
    Feed(timeline, clock, before, opened + 60, opened + 60);
    timeline.Forget();
    constexpr double resumed = opened + 70, jumped = resumed + 1.5;
    clock.Stand(opened + 60, 10);
    GameReader after(Reader::Pace::Smooth, 9, resumed);
    Feed(timeline, clock, after, jumped, jumped);
    const double stood = clock.Read(jumped) + 0.3;
    const Worst worst = Replay(timeline, readings, origin, jumped, stood, 1);
    EXPECT_LT(worst.error, tolerance) << "at " << worst.at << " s after the jump";
    EXPECT_EQ(log.Take("ms forward"), 1);
    EXPECT_EQ(Jumps(log), 0) << "one line";
}

TEST(DeviceTimelineTest, BackFromTheBackgroundOnASoundServerTheLineRisesAsItCatchesUpAndKeepsItsRate) {
    // The game's readings of PulseAudio's stream, from its launch to 7 s after a return from 0.25 s in the background,
    // where none were taken: back, its steps come later and later for a second, and then it catches up by 7 ms. The
    // truth after that is the line of the rate learnt before through the reading that lags least.
    const auto [readings, origin] = Recorded("pulse_server_return_clock.txt");
    const auto away =
        std::ranges::adjacent_find(readings, [](const auto& a, const auto& b) { return b.first - a.first > 0.1; });
    ASSERT_NE(away, readings.end());
    LogCapture log;
    DeviceTimeline timeline;
    for (auto each = readings.begin(); each != std::next(away); ++each)
        timeline.Observe(each->first, each->second);
    const double rate = timeline.Rate();
    timeline.Forget();
    const double back = std::next(away)->first;
    double truth = INFINITY; // where the line of that rate meets the game's clock
    for (auto each = std::next(away); each != readings.end(); ++each)
        if (each->first - back >= 2)
            truth = std::min(truth, each->first - each->second / rate);
    Worst worst;
    for (auto each = std::next(away); each != readings.end(); ++each) {
        timeline.Observe(each->first, each->second);
        if (each->first - back >= 2)
            worst.Take(timeline, each->first, (each->first - truth) * rate, each->first - back);
    }
    EXPECT_LT(worst.error, tolerance) << "at " << worst.at << " s after";
    EXPECT_EQ(timeline.Rate(), rate) << "the rate learnt before, held";
    EXPECT_EQ(Jumps(log), 0);
    EXPECT_EQ(log.Take("The sound card's clock stood"), 0);
}

TEST(DeviceTimelineTest, BackFromTheBackgroundItKeepsNoRateLearntOnTheFirstSeconds) {
    // A mixer that has just started and mixes later and later, as an idle wave writer does for a second or two: a young
    // line takes that for the card's rate. Suspended then, and back on a card that keeps its time, the line takes the
    // rate expected of a card just opened, not that one, which would lean the line between its readings.
    LogCapture log;
    DeviceTimeline timeline;
    SimulatedClock clock(1, 1024.0 / 44100);
    constexpr double late = 0.0085; // seconds a second
    for (double place = opened; place < opened + 1.5; place += 0.001)
        timeline.Observe(place, clock.Read(place - late * (place - opened)));
    EXPECT_LT(timeline.Rate(), 1 - late / 2) << "the young line leans";
    constexpr double suspended = opened + 1.5, resumed = suspended + 0.7;
    clock.Stand(suspended, 0.7);
    timeline.Forget();
    Worst worst;
    for (double place = resumed; place < resumed + 3; place += 0.05) { // read as seldom as a slow game's pictures
        timeline.Observe(place, clock.Read(place));
        if (place - resumed >= 0.5)
            worst.Take(timeline, place, clock.Truth(place), place - resumed);
    }
    EXPECT_LT(worst.error, tolerance) << "at " << worst.at << " s after";
    EXPECT_EQ(Jumps(log), 0);
}

TEST(DeviceTimelineTest, KnowsTheLineOnlyOnceTheClockHasTakenAStep) {
    DeviceTimeline timeline;
    timeline.Observe(10, 1);
    timeline.Observe(10.01, 1);
    EXPECT_FALSE(timeline.Known());
    EXPECT_DOUBLE_EQ(timeline.ClockAt(10), 1) << "the best guess stands on the reading";
    timeline.Observe(10.02, 1.02);
    EXPECT_TRUE(timeline.Known());
    timeline.Forget();
    timeline.Observe(20, 1.02); // suspended for ten seconds
    EXPECT_FALSE(timeline.Known());
    EXPECT_DOUBLE_EQ(timeline.ClockAt(20), 1.02);
}

TEST(DeviceTimelineTest, StandsWhereItIsToldForADeviceMixedOnDemand) {
    DeviceTimeline timeline;
    timeline.Observe(1, 0.5);
    timeline.Observe(2, 1.75);
    timeline.Fix(5, 0);
    timeline.Observe(30, 1);
    EXPECT_TRUE(timeline.Known());
    EXPECT_EQ(timeline.Rate(), 1);
    EXPECT_DOUBLE_EQ(timeline.ClockAt(6), 1);
    EXPECT_DOUBLE_EQ(timeline.PlaceOf(1), 6);
}

} // namespace
} // namespace Morvale::Halcyn::Testing
