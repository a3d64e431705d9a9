#pragma once

#include <string>
#include <string_view>
#include <vector>

/// All texts are UTF-8.
namespace Morvale::Halcyn::Framework::StringUtils {

/// A nickname's width, in which "m" and "w" count double.
inline constexpr int CHAR_LIMIT = 15;

struct Character {
    std::string_view text;
    int code; ///< negative for a malformed sequence
};
/// The results point into the text.
std::vector<Character> Characters(std::string_view text);

/// Such as "1 234 567".
std::string ToScore(int value);
std::string FormatIntToString(int value, int stackSize, char separator);
std::string Inverse(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string_view Trim(std::string_view text);
/// Empty pieces are kept: there is always one more than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);

/// Such as "1d02h03m04s". Unless `fullTimer`, leading days and hours of 0 are left out.
std::string ToTime(int seconds, bool fullTimer, bool includeSecond, std::string_view daysSeparator,
                   std::string_view hoursSeparator, std::string_view minutesSeparator, std::string_view secondsTrail);

std::string RemoveDiacritics(std::string_view text);
/// Keeps plain letters, digits and - _ # @, turns blanks into "-" and cuts to the limit. Never empty.
std::string ValidateNickname(std::string_view source);

} // namespace Morvale::Halcyn::Framework::StringUtils
