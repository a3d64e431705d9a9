/*
 * Turns elapsed real time into whole frames of logic. `covered` marks how far the frames handed
 * out reach, and starts one period back, so the first frame is due at once.
 */
#include "platform/desktop/frame_pacer.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace Platform::Desktop {

FramePacer::FramePacer(int framesPerSecond, int mostFramesPerPicture)
    : period(std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / framesPerSecond),
      mostFrames(mostFramesPerPicture) {
    if (framesPerSecond <= 0 || mostFramesPerPicture <= 0)
        throw std::invalid_argument("A frame pacer needs at least one frame a second and one a picture");
    Restart();
}

int FramePacer::WaitForFrames() {
    for (;;) {
        std::this_thread::sleep_until(NextDue());
        if (const int frames = FramesAt(Clock::now()))
            return frames;
    }
}

int FramePacer::FramesAt(Clock::time_point now) {
    // At 50 frames a second, 70 ms give 3 frames; `covered` moves on by 60 ms and the other 10
    // count towards the next picture.
    const auto due = (now - covered) / period;
    if (due <= 0)
        return handedOut = 0;
    if (due > mostFrames) {
        covered = now; // a stall: what lies beyond the most frames is dropped, not made up later
        return handedOut = mostFrames;
    }
    covered += due * period;
    return handedOut = static_cast<int>(due);
}

} // namespace Platform::Desktop
