#include "app/main_loop.h"
#include "support/game_test.h"

#include <thread>

namespace Morvale::Halcyn::Testing {
namespace {

using namespace std::chrono_literals;
using MainLoopTest = GameTest;

TEST_F(MainLoopTest, RunsFixedFramesAndCapsThoseOfAPictureAfterAStall) {
    Play("veteran\nuntil MainMenu");
    Driver().Device().clock->FollowRealTime(); // as the game's own clock
    Platform::Desktop::Window window({.size = {320, 180}, .offscreen = true});
    std::vector<float> frames;
    std::vector<double> places;
    App::MainLoop loop(window, Driver().GetRuntime(), [&](float seconds, double place) {
        frames.push_back(seconds);
        places.push_back(place);
        Driver().Step(seconds, place);
        EXPECT_DOUBLE_EQ(Time::Place(), place);
    });

    // The first picture has a frame due at once, and more if the machine was slow to get to it.
    ASSERT_TRUE(loop.Turn());
    const auto first = static_cast<std::size_t>(loop.LastFrames());
    std::this_thread::sleep_for(400ms); // as a window dragged, or a long load
    ASSERT_TRUE(loop.Turn());
    EXPECT_EQ(loop.LastFrames(), App::MainLoop::mostFramesPerPicture);
    EXPECT_TRUE(std::ranges::all_of(frames, [](float seconds) { return seconds == 1.0f / Time::framesPerSecond; }));

    // The places of the frames of one picture lie a frame apart on the game's clock, the dropped time before them.
    ASSERT_EQ(places.size(), first + App::MainLoop::mostFramesPerPicture);
    for (std::size_t frame = first + 1; frame < places.size(); ++frame)
        EXPECT_NEAR(places[frame] - places[frame - 1], 1.0 / Time::framesPerSecond, 1e-6);
    EXPECT_GT(places[first] - places[first - 1], 0.3);

    Driver().GetRuntime().RequestQuit();
    EXPECT_FALSE(loop.Turn());
}

} // namespace
} // namespace Morvale::Halcyn::Testing
