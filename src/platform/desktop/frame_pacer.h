#pragma once

#include <chrono>

namespace Platform::Desktop {

/// Keeps the logic at a fixed number of frames a second, whatever the pace of the drawing between them.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// A picture that comes later than `mostFramesPerPicture` frames after the last one drops the rest of the wait:
    /// below that many pictures a second the whole game slows, rather than taking steps too long to be safe.
    FramePacer(int framesPerSecond, int mostFramesPerPicture);

    /// Sleeps until a frame is due, then gives the number of frames that the time since the last picture covers: at
    /// least one. A fraction of a frame left over is carried to the next picture.
    int WaitForFrames();

    /// The same, at a given time and without sleeping; 0 before the next frame is due.
    int FramesAt(Clock::time_point now);
    Clock::time_point NextDue() const { return covered + period; }

    /// Where the frame of that index among those last handed out stands on the real time line: the moment at which
    /// the time that it covers ends. Whatever time a stall dropped lies before the first of them.
    Clock::time_point FramePlace(int index) const { return covered - (handedOut - 1 - index) * period; }

    /// Forgets the time since the last picture, as after a pause: the next picture covers one frame.
    void Restart() { Restart(Clock::now()); }
    void Restart(Clock::time_point now) { covered = now - period; }

    /// Real seconds in one frame.
    double FrameSeconds() const { return std::chrono::duration<double>(period).count(); }

private:
    Clock::duration period;
    int mostFrames;
    Clock::time_point covered; ///< how far the frames handed out reach
    int handedOut = 0;         ///< by the last call
};

} // namespace Platform::Desktop
