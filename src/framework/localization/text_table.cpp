/*
 * Reads comma-separated text tables and fills the placeholders of their texts. The parsing helpers
 * share one method: each takes a view by reference and cuts what it has read from the front, so
 * the next step starts where the last one stopped. The views point into the caller's characters,
 * and results are copied into strings before they are returned.
 */
#include "framework/localization/text_table.h"

#include "framework/utils/string_utils.h"
#include "platform/log.h"

#include <algorithm>
#include <charconv>

namespace MorvaleTools::Localization {
namespace {

namespace StringUtils = Morvale::Halcyn::Framework::StringUtils;

bool Consume(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    if (found)
        text.remove_prefix(prefix.size());
    return found;
}

/// Leaves the text at the delimiter, or empty.
std::string_view ConsumeUntil(std::string_view& text, char delimiter) {
    // Without the delimiter, find gives npos and substr takes the whole text, which leaves the
    // view empty.
    const std::string_view before = text.substr(0, text.find(delimiter));
    text.remove_prefix(before.size());
    return before;
}

// The text "a ""b""",c gives the field a "b" and leaves ,c: each doubled quote adds one quote and
// the piece after it, and the lone quote ends the loop.
std::string ConsumeField(std::string_view& line) {
    if (!Consume(line, "\""))
        return std::string(ConsumeUntil(line, ','));
    std::string field(ConsumeUntil(line, '"'));
    while (Consume(line, "\"\""))
        field.append("\"").append(ConsumeUntil(line, '"'));
    // Drops the closing quote along with anything between it and the next comma.
    ConsumeUntil(line, ',');
    return field;
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), value);
    // The whole text must be a number: 1x stops early and an empty text is an error, so both give
    // nothing.
    return error == std::errc() && stop == text.end() ? std::optional(value) : std::nullopt;
}

/// `placeholder` is what stands between the braces. Arguments are texts already, so a format after ":" has no effect.
std::optional<std::string> Fill(std::string_view placeholder, const std::vector<std::string>& arguments) {
    placeholder = ConsumeUntil(placeholder, ':');
    const auto index = ParseInt(ConsumeUntil(placeholder, ','));
    // No comma means width 0, which pads nothing, while a comma without a valid number after it
    // makes the placeholder fail.
    const auto width = Consume(placeholder, ",") ? ParseInt(StringUtils::Trim(placeholder)) : 0;
    if (!index || !width || *index < 0 || *index >= std::ssize(arguments))
        return std::nullopt;
    const std::string& argument = arguments[static_cast<std::size_t>(*index)];
    // With abc, a width of 8 puts five spaces before it and -8 puts five after it. A longer
    // argument is not cut.
    return *width < 0 ? fmt::format("{:<{}}", argument, -*width) : fmt::format("{:>{}}", argument, *width);
}

} // namespace

std::vector<std::string> ReadCsvRow(std::string_view line) {
    std::vector<std::string> fields;
    // The body runs at least once, so even an empty line yields one empty field and the caller may
    // use front().
    do
        fields.push_back(ConsumeField(line));
    while (Consume(line, ","));
    return fields;
}

std::unordered_map<std::string, std::string> ReadTextTable(std::string_view csv) {
    constexpr std::string_view byteOrderMark = "\uFEFF";
    Consume(csv, byteOrderMark);

    std::unordered_map<std::string, std::string> table;
    // Lines are split before quotes are read, so a quoted field cannot span two lines. A CR LF
    // pair becomes two breaks, and the empty line between them is skipped below.
    for (const std::string& line : StringUtils::Split(StringUtils::ReplaceAll(std::string(csv), "\r", "\n"), '\n')) {
        const std::vector<std::string> fields = ReadCsvRow(line);
        const std::string& key = fields.front();
        // The first row with an empty key may be stored; later ones are passed over without an
        // error.
        if (line.empty() || key.starts_with("//") || (key.empty() && table.contains(key)))
            continue;
        // The size test must come first, because it guards fields[1]. A repeated key keeps its
        // first text.
        if (fields.size() < 2 || !table.try_emplace(key, fields[1]).second)
            Platform::Log::Error("pb with key :{}", key);
    }
    return table;
}

std::optional<std::string> FormatText(std::string_view text, const std::vector<std::string>& arguments) {
    std::string result;
    while (!text.empty()) {
        const char first = text.front();
        // Doubled braces are tested before single ones, so {{0}} comes out as {0} and is not taken
        // for a placeholder.
        if (Consume(text, "{{") || Consume(text, "}}")) {
            result += first;
        } else if (Consume(text, "{")) {
            const auto filled = Fill(ConsumeUntil(text, '}'), arguments);
            // An unclosed placeholder leaves the text empty here, so the closing brace is not
            // found and the call gives nothing.
            if (!filled || !Consume(text, "}"))
                return std::nullopt;
            result += *filled;
        } else if (first == '}') {
            return std::nullopt;
        } else {
            result += first;
            text.remove_prefix(1);
        }
    }
    return result;
}

} // namespace MorvaleTools::Localization
