#include "platform/desktop/frame_pacer.h"

#include <thread>

namespace Platform::Desktop {

FramePacer::FramePacer(int framesPerSecond) : period(Clock::duration(std::chrono::seconds(1)) / framesPerSecond) {
    Restart();
}

float FramePacer::WaitForFrame() {
    std::this_thread::sleep_until(due);
    const Clock::time_point now = Clock::now();
    const bool onTime = now - due < period / 2;
    due = (onTime ? due : now) + period;

    const Clock::duration covered = onTime ? period : now - reported;
    reported += covered;
    return std::chrono::duration<float>(covered).count();
}

void FramePacer::Restart() {
    due = Clock::now();
    reported = due - period;
}

} // namespace Platform::Desktop
