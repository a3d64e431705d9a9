#pragma once

#include <string>

namespace Morvale::Halcyn::Framework {
enum class InputMode;
enum class VFXTier;
} // namespace Morvale::Halcyn::Framework

// The text forms of the values that stats hold, the same in every locale.
namespace Morvale::Halcyn::Data {

std::string ValueText(int value);
/// At most seven significant digits.
std::string ValueText(float value);
/// "True" or "False".
std::string ValueText(bool value);
/// "null" for no text.
std::string ValueText(const std::string& value);
std::string ValueText(Framework::InputMode value);
std::string ValueText(Framework::VFXTier value);

} // namespace Morvale::Halcyn::Data
