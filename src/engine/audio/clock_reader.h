#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

class AudioDevice;

/// Reads a sound card's clock about a thousand times a second on a thread of its own. The frames read it twice a
/// picture, and a picture may take as long as a step of the mixer: on a busy machine none of their readings may fall
/// just after a step for seconds, and the line laid through them lies milliseconds low. A reading a millisecond apart
/// falls close after every step that the thread is awake for.
class ClockReader {
public:
    struct Reading {
        double now;   ///< the game's real time, read just after
        double clock; ///< the device's
    };

    /// Reads `device`'s clock and then `now` until it is destroyed; the device must outlive it.
    ClockReader(const AudioDevice& device, std::function<double()> now);

    /// The readings taken since the last call, oldest first.
    std::vector<Reading> Take();

private:
    void Run(const std::stop_token& stop);

    const AudioDevice& device;
    std::function<double()> now;
    std::mutex mutex;
    std::vector<Reading> taken; ///< guarded by `mutex`
    std::jthread thread;        ///< last, so that it stops before the rest goes
};

} // namespace Engine
