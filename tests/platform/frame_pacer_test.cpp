/*
 * Checks how a FramePacer turns the passing of time into a whole number of game frames for each
 * picture. Most cases hand it made-up times, so they run without waiting; only the last part of
 * the final case uses the real clock. A pacer is restarted before it is asked, and each answer
 * depends on the frames already given out.
 */
#include "platform/desktop/frame_pacer.h"

#include <gtest/gtest.h>

#include <numeric>

namespace Platform::Desktop {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

/// Pictures `apart` from one another for `length` of real time, the first at the restart: the frames of each.
std::vector<int> FramesOfPictures(FramePacer& pacer, Clock::time_point start, Clock::duration apart,
                                  Clock::duration length) {
    std::vector<int> frames;
    // The end is exclusive: 20 s of pictures 100 ms apart give 200 pictures, the last at 19.9 s.
    // With 1 frame for the first and 6 for each of the other 199, that makes 1195.
    for (Clock::time_point now = start; now < start + length; now += apart)
        frames.push_back(pacer.FramesAt(now));
    return frames;
}

TEST(FramePacerTest, TheFramesAddUpToRealTimeAtAnyDrawingRateItCanHold) {
    // Pictures every 79 ms, as the software rasteriser draws on two cores, down to the slowest held rate of 10 a
    // second.
    for (const auto apart :
         {Clock::duration(1s) / 60, Clock::duration(31ms), Clock::duration(79ms), Clock::duration(100ms)}) {
        const Clock::time_point start{};
        FramePacer pacer(60, 6);
        pacer.Restart(start);
        const auto frames = FramesOfPictures(pacer, start, apart, 20s);
        const int total = std::accumulate(frames.begin(), frames.end(), 0);
        // The first picture covers the one frame that a restart leaves due.
        const auto covered = (std::ssize(frames) - 1) * apart + Clock::duration(1s) / 60;
        EXPECT_NEAR(total, std::chrono::duration<double>(covered).count() * 60, 1) << apart.count();
        EXPECT_LE(*std::ranges::max_element(frames), 6);
        if (apart == Clock::duration(1s) / 60) {
            EXPECT_EQ(std::ranges::count(frames, 1), std::ssize(frames)) << "even pictures get even frames";
        }
    }
}

TEST(FramePacerTest, AStallIsDroppedBeyondTheMostFramesAndNotMadeUpLater) {
    const Clock::time_point start{};
    FramePacer pacer(60, 6);
    pacer.Restart(start);
    // Two seconds hold far more than 6 frames. The rest is forgotten, so 17 ms later just one more
    // is due, a period being about 16.7 ms.
    EXPECT_EQ(pacer.FramesAt(start + 2s), 6);
    EXPECT_EQ(pacer.FramesAt(start + 2s + 17ms), 1);
    EXPECT_EQ(pacer.FramesAt(start + 2s + 20ms), 0) << "not yet due";
    EXPECT_EQ(pacer.NextDue(), start + 2s + 2 * (Clock::duration(1s) / 60));
}

TEST(FramePacerTest, EachFrameHasItsPlaceAFrameApartAndTheDroppedTimeLiesBeforeThem) {
    const Clock::time_point start{};
    const Clock::duration period = Clock::duration(1s) / 60;
    FramePacer pacer(60, 6);
    pacer.Restart(start);
    // Frames are due at 0, 16.7, 33.3 and 50 ms; the fifth would come at 66.7 ms.
    ASSERT_EQ(pacer.FramesAt(start + 61ms), 4);
    for (int frame = 0; frame < 4; ++frame)
        EXPECT_EQ(pacer.FramePlace(frame), start + frame * period) << "the first was due at the restart";
    EXPECT_LE(start + 61ms - pacer.FramePlace(3), period) << "the last stands less than a frame behind the time";

    // Now the limit cuts in: the last of the six stands at the present and the first five periods,
    // about 83 ms, earlier. What lies between the 50 ms above and that first place is dropped.
    ASSERT_EQ(pacer.FramesAt(start + 2s), 6);
    EXPECT_EQ(pacer.FramePlace(5), start + 2s);
    EXPECT_EQ(pacer.FramePlace(0), start + 2s - 5 * period);
}

TEST(FramePacerTest, ARestartForgetsTheTimeInTheBackground) {
    const Clock::time_point start{};
    FramePacer pacer(60, 6);
    pacer.Restart(start);
    pacer.Restart(start + 10min);
    EXPECT_EQ(pacer.FramesAt(start + 10min), 1);
    EXPECT_EQ(pacer.FramesAt(start + 10min + 17ms), 1);

    pacer.Restart();
    const Clock::time_point before = Clock::now();
    EXPECT_EQ(pacer.WaitForFrames(), 1);
    EXPECT_LT(Clock::now() - before, 1s) << "the first frame after a restart is due at once";
}

} // namespace
} // namespace Platform::Desktop
