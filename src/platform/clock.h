#pragma once

#include <chrono>

namespace Platform {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the program was launched. Never jumps, and runs on while the application is paused. The sound
    /// reads it on a thread of its own as well.
    virtual double Monotonic() const = 0;

    /// The device's calendar clock, which the player may set to anything.
    virtual UtcTime UtcNow() const = 0;

    /// Local time minus UTC at that moment.
    virtual std::chrono::seconds LocalOffset(UtcTime moment) const = 0;
};

} // namespace Platform
