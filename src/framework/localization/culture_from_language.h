#pragma once

#include "platform/clock.h"

#include <string>
#include <string_view>

namespace MorvaleTools::Localization::CultureFromLanguage {

/// The main culture of a language given by its English name in any case, such as "fr_FR" for "french"; "en_US" for a
/// language that no culture speaks.
std::string CultureOf(std::string_view englishName);

/// The main culture of the device's language.
const std::string& Culture();

/// The local date and time in the general form of that culture, with the year in full and the seconds.
std::string FormatDateTime(Platform::UtcTime moment, const std::string& culture = Culture());

} // namespace MorvaleTools::Localization::CultureFromLanguage
