/*
 * Reads flags from text, where spaces are not trimmed and unrecognised text is false, and joins
 * optional strings for display.
 */
#include "framework/utils/conversions.h"

#include "framework/utils/string_utils.h"

namespace Morvale::Halcyn::Framework {

bool Bool::ConvertStringToBool(std::string_view text) {
    return text == "1" || StringUtils::ToLower(text) == "true";
}

std::string ExtentionMethods::ToStringFull(const std::optional<std::vector<std::optional<std::string>>>& items) {
    if (!items)
        return "null";
    std::string text;
    const char* separator = "";
    // The exchange yields an empty separator for the first item and ", " from then on.
    for (const auto& item : *items)
        text += std::exchange(separator, ", ") + item.value_or("null");
    return text;
}

} // namespace Morvale::Halcyn::Framework
