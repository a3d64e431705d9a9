#include "app/main_loop.h"

#include "engine/input/input.h"
#include "platform/notifications.h"

namespace Morvale::Halcyn::App {
namespace {

double Seconds(Platform::Desktop::FramePacer::Clock::time_point moment) {
    return std::chrono::duration<double>(moment.time_since_epoch()).count();
}

} // namespace

MainLoop::MainLoop(Platform::Desktop::Window& window, Runtime& runtime, FrameRunner runFrame)
    : window(window), runtime(runtime),
      runFrame(runFrame ? std::move(runFrame)
                        : [&runtime](float seconds, double place) { runtime.Frame(seconds, place); }),
      pacer(Time::framesPerSecond, mostFramesPerPicture) {}

void MainLoop::Run() {
    while (Turn()) {
    }
}

bool MainLoop::Turn() {
    if (window.CloseRequested() || runtime.QuitRequested())
        return false;
    int frames = pacer.WaitForFrames();

    // Read before the frames, the input reaches the first of them.
    for (Platform::InputEvent& event : window.PollEvents())
        Input::Post(std::move(event));
    const bool wasPaused = runtime.Paused();
    runtime.SetPaused(!window.InFront());
    const Platform::Desktop::WindowSize size = window.PixelSize();
    runtime.SetScreenSize({size.width, size.height});

    if (wasPaused || runtime.Paused()) {
        // The time in the background is no time of the game's; polling the window has slept through it.
        pacer.Restart();
        frames = pacer.FramesAt(Platform::Desktop::FramePacer::Clock::now()); // the one that a restart leaves due
    }
    lastFrames = 0;
    if (runtime.Paused()) {
        runtime.Services().notifications->Update();
    } else {
        // The pacer's places, moved onto the line of the game's own clock.
        const double toClock =
            runtime.Services().clock->Monotonic() - Seconds(Platform::Desktop::FramePacer::Clock::now());
        for (; lastFrames < frames && !runtime.QuitRequested(); ++lastFrames)
            runFrame(1.0f / Time::framesPerSecond, Seconds(pacer.FramePlace(lastFrames)) + toClock);
    }

    renderer.DrawFrame();
    window.Present();
    return true;
}

} // namespace Morvale::Halcyn::App
