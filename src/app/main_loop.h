#pragma once

#include "engine/render/renderer.h"
#include "framework/prelude.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/window.h"

namespace Morvale::Halcyn::App {

/// The game in its window. Before each picture it runs as many logic frames of exactly 1/60 s as the real time since
/// the last picture covers, then draws once, so that every clock of the game keeps step with the others and with
/// real time however slowly the pictures come. Each frame is given its own place on the real time line, though all of
/// them are computed at once.
class MainLoop {
public:
    /// Down to ten pictures a second the game keeps its pace; below, it slows as a whole.
    static constexpr int mostFramesPerPicture = 6;

    /// Runs one logic frame of that many seconds, which ends at `place` on the line of `Time::Realtime`.
    using FrameRunner = std::function<void(float seconds, double place)>;

    /// Without a runner, a frame is the runtime's own.
    MainLoop(Platform::Desktop::Window& window, Runtime& runtime, FrameRunner runFrame = {});

    /// Until the window closes or the game quits.
    void Run();
    /// Waits for the next picture, runs the frames before it and draws it. False once the window has closed or the
    /// game has quit.
    bool Turn();

    /// The logic frames that the last turn ran.
    int LastFrames() const { return lastFrames; }

private:
    Platform::Desktop::Window& window;
    Runtime& runtime;
    FrameRunner runFrame;
    Renderer renderer;
    Platform::Desktop::FramePacer pacer;
    int lastFrames = 0;
};

} // namespace Morvale::Halcyn::App
