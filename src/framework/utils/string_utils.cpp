/*
 * Formats numbers and times, and transforms UTF-8 text. Case mapping and normalization go through
 * ICU's own string type, while Inverse and RemoveDiacritics walk the code points that Characters
 * cuts out. ValidateNickname chains RemoveDiacritics, ReplaceAll and a filter on single bytes. The
 * functions keep no state between calls.
 */
#include "framework/utils/string_utils.h"

#include "framework/global_constants.h"

#include <fmt/core.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <chrono>

namespace Morvale::Halcyn::Framework::StringUtils {
namespace {

constexpr std::string_view acceptedSpecialCharsInNickName = "-_#@";
constexpr std::string_view wideLetters = "mMwW";

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

/// Unchanged should the library fail.
std::string Normalise(std::string_view text, const icu::Normalizer2* (*form)(UErrorCode&)) {
    // ICU calls do nothing when the status already holds a failure, so it has to start as
    // U_ZERO_ERROR.
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normaliser = form(status);
    if (U_FAILURE(status))
        return std::string(text);
    return ToUtf8(normaliser->normalize(icu::UnicodeString::fromUTF8(text), status));
}

// Looks at one byte at a time. The bytes of a multi-byte character all lie outside ASCII, so none
// of them passes.
bool IsAcceptedInNickname(char character) {
    const auto within = [character](char first, char last) { return first <= character && character <= last; };
    return within('a', 'z') || within('A', 'Z') || within('0', '9') ||
           acceptedSpecialCharsInNickName.find(character) != std::string_view::npos;
}

} // namespace

std::vector<Character> Characters(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    std::vector<Character> characters;
    for (std::size_t next = 0; next < text.size();) {
        const std::size_t start = next;
        UChar32 code = 0;
        // Moves next past one code point or one malformed sequence, so the loop always advances.
        // For a two-byte letter at 0, next becomes 2 and the piece is bytes 0 and 1.
        U8_NEXT(bytes, next, text.size(), code);
        characters.push_back({text.substr(start, next - start), code});
    }
    return characters;
}

std::string ToScore(int value) {
    return FormatIntToString(value, 3, ' ');
}

std::string FormatIntToString(int value, int stackSize, char separator) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Works from the right, so that an insertion does not shift the places still to come: 1234567
    // gets separators at 4 and then at 1. Stopping at firstDigit keeps one from following the
    // minus sign: -123 gives 1, which is not above 1, and stays whole. A stackSize of 0 or less
    // adds none.
    for (int at = static_cast<int>(text.size()) - stackSize; stackSize > 0 && at > firstDigit; at -= stackSize)
        text.insert(text.begin() + at, separator);
    return text;
}

// Reverses whole code points; reversing bytes would break every multi-byte character.
std::string Inverse(std::string_view text) {
    std::string reversed;
    for (const Character& character : Characters(text))
        reversed.insert(0, character.text);
    return reversed;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty())
        return text;
    // Resumes behind the inserted text. Otherwise replacing "a" with "aa" would find its own
    // output for ever.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string ToLower(std::string_view text) {
    // The root locale keeps the result independent of the device's language; under Turkish rules,
    // for one, "I" does not become "i".
    return ToUtf8(icu::UnicodeString::fromUTF8(text).toLower(icu::Locale::getRoot()));
}

std::string ToUpper(std::string_view text) {
    return ToUtf8(icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale::getRoot()));
}

// The result is a view into the text and must not outlive it. Text of nothing but white space
// gives an empty view.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(whiteSpace);
    return first == std::string_view::npos ? std::string_view()
                                           : text.substr(first, text.find_last_not_of(whiteSpace) + 1 - first);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starts with one empty piece, so empty text gives one piece, and "a;;b" cut at ";" gives "a",
    // "" and "b".
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator)
            pieces.emplace_back();
        else
            pieces.back() += character;
    }
    return pieces;
}

std::string ToTime(int seconds, bool fullTimer, bool includeSecond, std::string_view daysSeparator,
                   std::string_view hoursSeparator, std::string_view minutesSeparator, std::string_view secondsTrail) {
    // Negative input counts as 0. For 93784 seconds, one day of 86400 comes off and the remaining
    // 7384 split into 2 hours, 3 minutes and 4 seconds.
    const std::chrono::seconds total(std::max(seconds, 0));
    const auto days = std::chrono::floor<std::chrono::days>(total);
    const std::chrono::hh_mm_ss rest(total - days);

    std::string text;
    if (fullTimer || days.count() > 0)
        text += fmt::format("{}{}", days.count(), daysSeparator);
    // Tests the total, not the hours of the rest, so exactly one day still shows its "00" hours
    // after the day.
    if (fullTimer || total >= std::chrono::hours(1))
        text += fmt::format("{:02}{}", rest.hours().count(), hoursSeparator);
    text += fmt::format("{:02}{}", rest.minutes().count(), minutesSeparator);
    if (includeSecond)
        text += fmt::format("{:02}{}", rest.seconds().count(), secondsTrail);
    return text;
}

std::string RemoveDiacritics(std::string_view text) {
    // NFD splits an accented letter into its base and combining marks, which the loop drops. NFC
    // then joins whatever else was split, such as Hangul syllables. A letter with no
    // decomposition, such as "ø", stays as it is.
    const std::string decomposed = Normalise(text, icu::Normalizer2::getNFDInstance);
    std::string bare;
    for (const Character& character : Characters(decomposed))
        if (u_charType(character.code) != U_NON_SPACING_MARK)
            bare += character.text;
    return Normalise(bare, icu::Normalizer2::getNFCInstance);
}

std::string ValidateNickname(std::string_view source) {
    std::string nickname;
    int width = 0;
    // Diacritics go before the filter, so "é" survives as "e" instead of being dropped.
    for (const char character : ReplaceAll(RemoveDiacritics(source), " ", "-")) {
        if (width >= CHAR_LIMIT || !IsAcceptedInNickname(character))
            continue;
        nickname += character;
        width += wideLetters.find(character) == std::string_view::npos ? 1 : 2;
    }
    // Reached with nothing when no character was accepted, as for a name written wholly in
    // Cyrillic.
    return nickname.empty() ? GlobalConstants::DEFAULT_NICKNAME : nickname;
}

} // namespace Morvale::Halcyn::Framework::StringUtils
