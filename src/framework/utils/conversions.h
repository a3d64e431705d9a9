#pragma once

#include "framework/prelude.h"

#include <optional>

namespace Morvale::Halcyn::Framework {

namespace Bool {

inline std::string ConvertBoolToString(bool value) {
    return value ? "1" : "0";
}
/// True for "1" and for "true" in any case.
bool ConvertStringToBool(std::string_view text);

} // namespace Bool

namespace ExtentionMethods {

inline Vec3 ToVector3(IVec3 vector) {
    return Vec3(vector);
}
/// Joined by ", ", with "null" for whatever is absent.
std::string ToStringFull(const std::optional<std::vector<std::optional<std::string>>>& items);

} // namespace ExtentionMethods
} // namespace Morvale::Halcyn::Framework
