#include "app/main_loop.h"
#include "support/game_test.h"

#include <thread>

namespace Morvale::Halcyn::Testing {
namespace {

using namespace std::chrono_literals;
using MainLoopTest = GameTest;

TEST_F(MainLoopTest, RunsFixedFramesAndCapsThoseOfAPictureAfterAStall) {
    Play("veteran\nuntil MainMenu");
    Platform::Desktop::Window window({.size = {320, 180}, .offscreen = true});
    std::vector<float> frames;
    App::MainLoop loop(window, Driver().GetRuntime(), [&](float seconds, double) {
        frames.push_back(seconds);
        Driver().Step(seconds);
    });

    ASSERT_TRUE(loop.Turn());
    EXPECT_EQ(loop.LastFrames(), 1);
    std::this_thread::sleep_for(400ms); // as a window dragged, or a long load
    ASSERT_TRUE(loop.Turn());
    EXPECT_EQ(loop.LastFrames(), App::MainLoop::mostFramesPerPicture);
    EXPECT_TRUE(std::ranges::all_of(frames, [](float seconds) { return seconds == 1.0f / Time::framesPerSecond; }));

    Driver().GetRuntime().RequestQuit();
    EXPECT_FALSE(loop.Turn());
}

} // namespace
} // namespace Morvale::Halcyn::Testing
