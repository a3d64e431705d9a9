/*
 * Hands out a command line word by word. The constructor cuts off the comment and trims, and
 * `rest` never begins or ends with a blank, so it is empty exactly when nothing is left. `Word`
 * takes everything through `Rest`, which throws when there is nothing, and puts back what follows
 * the word.
 */
#include "driver/arguments.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace Morvale::Halcyn::Drive {
namespace {

constexpr std::string_view blanks = " \t\r\n";

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(blanks);
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

std::string_view WithoutComment(std::string_view line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Within quotes a backslash takes the next character with it, so an escaped quote does not
        // end them.
        if (quoted && line[i] == '\\')
            ++i;
        else if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == '#' && !quoted && (i == 0 || blanks.find(line[i - 1]) != blanks.npos))
            return line.substr(0, i);
    }
    return line;
}

} // namespace

Arguments::Arguments(std::string_view line) : rest(Trimmed(WithoutComment(line))) {}

std::string Arguments::Word() {
    const std::string all = Rest();
    // For the last word nothing is found, and the size stands in, so that `substr` below gives an
    // empty remainder instead of throwing.
    const std::size_t end = std::min(all.find_first_of(blanks), all.size());
    rest = Trimmed(all.substr(end));
    return all.substr(0, end);
}

std::string Arguments::Choice(std::initializer_list<std::string_view> choices) {
    std::string word = Word();
    if (std::ranges::find(choices, word) == choices.end())
        throw CommandError(fmt::format("\"{}\" is not one of {}", word, fmt::join(choices, ", ")));
    return word;
}

double Arguments::Number() {
    const std::string word = Word();
    const char* last = word.data() + word.size();
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), last, number);
    // "1.5s" fails because reading stops before the s, and "inf", which `from_chars` accepts,
    // because it is not finite.
    if (error != std::errc() || end != last || !std::isfinite(number))
        throw CommandError(fmt::format("\"{}\" is not a number", word));
    return number;
}

std::string Arguments::Rest() {
    if (Empty())
        throw CommandError("an argument is missing");
    return std::exchange(rest, {});
}

} // namespace Morvale::Halcyn::Drive
