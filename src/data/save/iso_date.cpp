/*
 * Converts between ISO 8601 text and a clock reading in milliseconds. `Parse` matches the fixed
 * layout first, so that the number conversions meet nothing but digits, then checks the ranges and
 * consumes the fraction and the zone from what remains. The zone offset is returned beside the
 * reading and is not applied to it. `Format` writes no zone, so parsing its text gives a reading
 * without an offset.
 */
#include "data/save/iso_date.h"

#include <fmt/core.h>

#include <algorithm>

namespace MorvaleTools::SaveSystem {
namespace {

using namespace std::chrono;

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

/// In a pattern, '#' stands for any digit.
bool StartsLike(std::string_view text, std::string_view pattern) {
    // A text shorter than the pattern gives a shorter piece, and ranges of different lengths are
    // not equal.
    return std::ranges::equal(text.substr(0, pattern.size()), pattern, [](char actual, char wanted) {
        return wanted == '#' ? IsDigit(actual) : actual == wanted;
    });
}

int Number(std::string_view text, std::size_t start, std::size_t length) {
    // `std::stoi` throws when it finds no digit, so callers match the pattern first. They ask for
    // four digits at most, which an int can hold.
    return std::stoi(std::string(text.substr(start, length)));
}

/// Consumes a fraction of a second of any length, if one comes next.
milliseconds TakeFraction(std::string_view& text) {
    milliseconds fraction{};
    // A point without a digit after it stays in the text, where the zone check then refuses it.
    if (!StartsLike(text, ".#"))
        return fraction;
    text.remove_prefix(1);
    // Digits beyond the third are consumed but add nothing, because the place has reached 0 by
    // then: ".1239" gives 100 + 20 + 3 = 123 ms.
    for (milliseconds place(100); StartsLike(text, "#"); place /= 10) {
        fraction += place * (text.front() - '0');
        text.remove_prefix(1);
    }
    return fraction;
}

std::optional<minutes> ParseZone(std::string_view text) {
    constexpr std::string_view east = "+##:##", west = "-##:##";
    if (text == "Z")
        return minutes(0);
    // The length must match exactly, so text after a zone is refused too.
    if (text.size() != east.size() || !(StartsLike(text, east) || StartsLike(text, west)))
        return std::nullopt;
    const minutes offset = hours(Number(text, 1, 2)) + minutes(Number(text, 4, 2));
    // The sign covers hours and minutes together: "-05:30" is -330 minutes.
    return text.front() == '-' ? -offset : offset;
}

} // namespace

std::optional<IsoDate> IsoDate::Parse(std::string_view text) {
    constexpr std::string_view layout = "####-##-##T##:##:##";
    if (!StartsLike(text, layout))
        return std::nullopt;
    const year_month_day date = year(Number(text, 0, 4)) / Number(text, 5, 2) / Number(text, 8, 2);
    const hours hour(Number(text, 11, 2));
    const minutes minute(Number(text, 14, 2));
    const seconds second(Number(text, 17, 2));
    // The pattern admits any digits, so impossible values such as February 30, hour 24 or second
    // 60 are turned away here.
    if (!date.ok() || hour >= days(1) || minute >= hours(1) || second >= minutes(1))
        return std::nullopt;

    text.remove_prefix(layout.size());
    // `TakeFraction` shortens `text`, so the zone can only be parsed after this line.
    const milliseconds reading = sys_days(date).time_since_epoch() + hour + minute + second + TakeFraction(text);
    const auto zone = ParseZone(text);
    if (!zone && !text.empty())
        return std::nullopt;
    return IsoDate{reading, zone};
}

std::string IsoDate::Format(milliseconds reading) {
    using Moment = sys_time<milliseconds>;
    constexpr Moment first = sys_days(year(1) / 1 / 1);
    // The last millisecond of the year 9999. The clamp keeps the year at four digits, as `Parse`
    // requires.
    constexpr Moment last = sys_days(year(10000) / 1 / 1) - milliseconds(1);
    const Moment moment = std::clamp(Moment(reading), first, last);

    const year_month_day date = floor<days>(moment);
    // `floor` rounds towards the past, which keeps the time of day positive before 1970: a reading
    // of -1 ms is 23:59:59.999 on 1969-12-31.
    const hh_mm_ss time(moment - floor<days>(moment));
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                                   static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                                   time.hours().count(), time.minutes().count(), time.seconds().count());
    // Three digits with leading zeros, so 5 ms becomes ".005". A whole second gets no fraction.
    if (time.subseconds().count() != 0)
        text += fmt::format(".{:03}", time.subseconds().count());
    return text;
}

} // namespace MorvaleTools::SaveSystem
