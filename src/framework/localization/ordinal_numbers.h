#pragma once

#include <string>

namespace MorvaleTools::Localization::OrdinalNumbers {

std::string GetCorrectOrdinalKey(int number);
/// Such as "22nd".
std::string GetLocalizedOrdinal(int number);

} // namespace MorvaleTools::Localization::OrdinalNumbers
