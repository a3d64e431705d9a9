#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace MorvaleTools::SaveSystem {

/// A date as ISO 8601 writes it.
struct IsoDate {
    std::chrono::milliseconds reading;              ///< what the clock showed, counted from 1970-01-01
    std::optional<std::chrono::minutes> zoneOffset; ///< nothing when the text names no zone

    /// Nothing for anything but "yyyy-MM-ddTHH:mm:ss", with or without a fraction and a zone.
    static std::optional<IsoDate> Parse(std::string_view text);

    /// Without a zone. A date outside the years 1 to 9999 is written as the nearest one inside.
    static std::string Format(std::chrono::milliseconds reading);
};

} // namespace MorvaleTools::SaveSystem
