#pragma once

#include <chrono>

namespace Platform::Desktop {

/// Holds a loop to a fixed number of frames a second by sleeping.
class FramePacer {
public:
    explicit FramePacer(int framesPerSecond);

    /// Sleeps until the next frame is due and gives the seconds it covers. Small jitter is carried over rather than
    /// passed on, so motion is even while the sum stays true to the clock.
    float WaitForFrame();

    /// Forgets the time since the last frame, as after a pause.
    void Restart();

private:
    using Clock = std::chrono::steady_clock;

    Clock::duration period;
    Clock::time_point due;
    Clock::time_point reported; ///< how far the returned seconds add up to
};

} // namespace Platform::Desktop
