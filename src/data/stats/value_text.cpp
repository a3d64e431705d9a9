/*
 * Formats stat values as text, one overload for each type that a stat can show.
 */
#include "data/stats/value_text.h"

#include "framework/shared_types.h"

#include <fmt/core.h>

namespace Morvale::Halcyn::Data {

std::string ValueText(int value) {
    return std::to_string(value);
}

std::string ValueText(float value) {
    // Larger numbers switch to an exponent: 1234567 stays as it is, but 10000000 becomes 1E+07.
    return fmt::format("{:.7G}", value);
}

std::string ValueText(bool value) {
    return value ? "True" : "False";
}

std::string ValueText(const std::string& value) {
    return value.empty() ? "null" : value;
}

// The enumeration's own ToString supplies the name.
std::string ValueText(Framework::InputMode value) {
    return std::string(ToString(value));
}

std::string ValueText(Framework::VFXTier value) {
    return std::string(ToString(value));
}

} // namespace Morvale::Halcyn::Data
