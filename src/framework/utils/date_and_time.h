#pragma once

#include "platform/clock.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Morvale::Halcyn::Framework::DateAndTime {

using Platform::UtcTime;

/// The server's time, while the online layer knows it and keeps it advancing.
std::optional<UtcTime> NetworkedNow();
void SetNetworkedNow(std::optional<UtcTime> now, bool log = false);

/// The server's time; failing that, the device's if the flag allows.
std::optional<UtcTime> GetNow(bool returnLocalTimeIfNetworkIsUnavailable);

/// Whole seconds since 1970.
int GetTimeStamp(UtcTime date);
/// Of `GetNow(true)`.
int GetTimeStamp();

/// Such as "2025/03/09 18:04:59:250", without any change of time zone.
std::string ToText(UtcTime date);

/// Runs the action and returns the whole milliseconds that it took.
float ChronometerAction(const std::function<void()>& action, std::string_view actionName, bool log);

} // namespace Morvale::Halcyn::Framework::DateAndTime
