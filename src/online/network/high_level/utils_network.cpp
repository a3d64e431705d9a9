/*
 * Converts between the server's text and numbers or dates, and holds small helpers for logging and
 * delayed actions. The parsers build on one another: `ParseDate` splits a text in two,
 * `ParseTriple` checks the ranges of each half, and `ParseInts` and `ParseInt` read the numbers. A
 * fault at any level comes back as nothing, without an exception.
 */
#include "online/network/high_level/utils_network.h"

#include "framework/utils/string_utils.h"

#include <charconv>

namespace MorvaleTools::Network {
namespace {

using namespace std::chrono;
using namespace Morvale::Halcyn::Framework::StringUtils;

Routine WaitAndMakeActionCR(int frames, Action action) {
    // Zero or a negative count skips the loop, and the action runs without waiting for a frame.
    for (; frames > 0; --frames)
        co_await NextFrame{};
    action();
}

/// Exactly three numbers, each from 0 up to its limit.
std::optional<std::vector<int>> ParseTriple(std::string_view text, char separator, std::array<int, 3> limits) {
    auto numbers = UtilsNetwork::ParseInts(text, separator);
    const auto within = [](int number, int limit) { return number >= 0 && number <= limit; };
    // `equal` also compares the lengths, so "12:30" fails for want of a third number and
    // "12:60:00" because 60 is above 59.
    return numbers && std::ranges::equal(*numbers, limits, within) ? numbers : std::nullopt;
}

} // namespace

std::optional<int> UtilsNetwork::ParseInt(std::string_view text) {
    text = Trim(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` stops at the first character it can't use, hence the test on `end`: "12a" would
    // otherwise pass as 12. Empty text and numbers too large for an int set `error`.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::optional<std::vector<int>> UtilsNetwork::ParseInts(std::string_view text, char separator) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(text, separator)) {
        const auto number = ParseInt(piece);
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<Platform::UtcTime> UtilsNetwork::ParseDate(std::string_view date) {
    const auto halves = Split(Trim(date), ' ');
    if (halves.size() != 2)
        return std::nullopt;
    const auto ymd = ParseTriple(halves[0], '-', {9999, 12, 31});
    const auto hms = ParseTriple(halves[1], ':', {23, 59, 59});
    if (!ymd || !hms)
        return std::nullopt;
    const year_month_day day = year((*ymd)[0]) / (*ymd)[1] / (*ymd)[2];
    // The limits above let through a month or day of 0 and dates such as 2023-02-29; the calendar
    // check refuses them.
    if (!day.ok())
        return std::nullopt;
    return sys_days(day) + hours((*hms)[0]) + minutes((*hms)[1]) + seconds((*hms)[2]);
}

std::optional<Platform::UtcTime> UtilsNetwork::ConvertStringToDateTime(std::string_view date) {
    if (date.empty())
        Log::Error("String to convert is null or empty");
    return ParseDate(date);
}

std::string UtilsNetwork::ConvertDateTimeToString(Platform::UtcTime date) {
    // `floor` rounds towards the past, so the time of day stays positive even before 1970.
    const year_month_day day(floor<days>(date));
    const hh_mm_ss time(date - floor<days>(date));
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(day.year()), unsigned(day.month()),
                       unsigned(day.day()), time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::string UtilsNetwork::Masked(std::string_view secret) {
    return fmt::format("({} characters hidden)", secret.size());
}

void UtilsNetwork::WaitAndMakeAction(Component& caller, int nbFramesToWait, Action action) {
    caller.StartRoutine(WaitAndMakeActionCR(nbFramesToWait, std::move(action)));
}

void UtilsNetwork::DisplayDictionary(const Fields& dictionary) {
    std::string lines;
    for (const auto& [key, value] : dictionary)
        lines += fmt::format("{}:{}\n", key, value);
    // The text is passed as an argument, because braces in a value would be taken for placeholders
    // in a format string.
    Log::Message("{}", lines);
}

} // namespace MorvaleTools::Network
