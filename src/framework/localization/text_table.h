#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace MorvaleTools::Localization {

/// The fields of one comma-separated line. A field that begins with a double quote runs to the next lone one, and two
/// inside it stand for one.
std::vector<std::string> ReadCsvRow(std::string_view line);

/// Key to text. A repeated key or a row without a text is logged and skipped.
std::unordered_map<std::string, std::string> ReadTextTable(std::string_view csv);

/// Puts the arguments in place of {0}, {1,8} (padded; a negative width pads on the right) and so on; doubled braces
/// stand for one. Nothing when the text is malformed or asks for an argument that is not there.
std::optional<std::string> FormatText(std::string_view text, const std::vector<std::string>& arguments);

} // namespace MorvaleTools::Localization
