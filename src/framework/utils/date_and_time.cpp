/*
 * Gives the current time from a stored server time or, where allowed, the device clock, and
 * formats dates and measures durations. The server time is one shared value that stands still
 * between calls of SetNetworkedNow.
 */
#include "framework/utils/date_and_time.h"

#include "framework/prelude.h"

namespace Morvale::Halcyn::Framework::DateAndTime {
namespace {

struct ServerTime {
    std::optional<UtcTime> now;
};

} // namespace

std::optional<UtcTime> NetworkedNow() {
    return Global<ServerTime>().now;
}

void SetNetworkedNow(std::optional<UtcTime> now, bool log) {
    if (log)
        Log::Message("NetworkedNow is now set to {}", now ? ToText(*now) : "");
    Global<ServerTime>().now = now;
}

std::optional<UtcTime> GetNow(bool returnLocalTimeIfNetworkIsUnavailable) {
    // The result is empty only when the server time is unknown and the flag is false.
    if (NetworkedNow() || !returnLocalTimeIfNetworkIsUnavailable)
        return NetworkedNow();
    return Time::UtcNow();
}

int GetTimeStamp(UtcTime date) {
    return TruncateToInt(std::chrono::duration<double>(date.time_since_epoch()).count());
}

int GetTimeStamp() {
    // Needs no test before the dereference, since passing true makes the device clock fill in for
    // a missing server time.
    return GetTimeStamp(*GetNow(true));
}

std::string ToText(UtcTime date) {
    // Rounding down, even before 1970, keeps the remainder used for the time of day between zero
    // and 24 hours.
    const auto midnight = std::chrono::floor<std::chrono::days>(date);
    const std::chrono::year_month_day day(midnight);
    const std::chrono::hh_mm_ss time(date - midnight);
    return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}:{:03}", static_cast<int>(day.year()),
                       static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count(), time.subseconds().count());
}

float ChronometerAction(const std::function<void()>& action, std::string_view actionName, bool log) {
    const double start = Time::Realtime();
    action();
    // Realtime is taken as seconds and the result rounded down, so 0.0169 gives 16. If the action
    // throws, nothing is logged or returned.
    const auto elapsed =
        std::chrono::floor<std::chrono::milliseconds>(std::chrono::duration<double>(Time::Realtime() - start));
    if (log)
        Log::Warning("Elapsed time of {} : {} ms", actionName, elapsed.count());
    return static_cast<float>(elapsed.count());
}

} // namespace Morvale::Halcyn::Framework::DateAndTime
