#pragma once

#include "platform/clock.h"

#include <string>

namespace MorvaleTools::Localization::CultureFromLanguage {

/// The main culture of the device's language, such as "fr_FR"; "en_US" for an unknown language.
const std::string& Culture();

/// The short local date and time as that culture writes them.
std::string FormatDateTime(Platform::UtcTime moment);

} // namespace MorvaleTools::Localization::CultureFromLanguage
