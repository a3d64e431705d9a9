/*
 * Answers from the standard clocks: elapsed seconds from the steady one, which calendar
 * adjustments do not touch, and UTC from the system one, rounded down to milliseconds.
 */
#include "platform/desktop/system_clock.h"

#include <ctime>

namespace Platform::Desktop {

double SystemClock::Monotonic() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - launch).count();
}

UtcTime SystemClock::UtcNow() const {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::LocalOffset(UtcTime moment) const {
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch().count();
    std::tm local{};
    // Seconds east of UTC at that moment, daylight saving included: 7200 for UTC+2. A failed
    // conversion counts as UTC.
    return std::chrono::seconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
}

} // namespace Platform::Desktop
