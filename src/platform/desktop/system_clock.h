/*
 * Declares a clock whose monotonic time counts from the construction of the object, not from the
 * start of the process.
 */
#pragma once

#include "platform/clock.h"

namespace Platform::Desktop {

class SystemClock : public Clock {
public:
    double Monotonic() const override;
    UtcTime UtcNow() const override;
    std::chrono::seconds LocalOffset(UtcTime moment) const override;

private:
    std::chrono::steady_clock::time_point launch = std::chrono::steady_clock::now();
};

} // namespace Platform::Desktop
