#pragma once

#include <string>

/// The time limits of offers and bonus slots. They follow the device's clock, in whole seconds since 1970.
namespace Morvale::Halcyn::Menus::Countdown {

int Now();
/// Negative once it is over.
int SecondsLeft(int startTimeStamp, int durationSeconds);

/// The words between the parts of a time, in the current language.
struct Separators {
    static Separators Localized();

    /// Unless `full`, leading days and hours of 0 are left out.
    std::string Format(int secondsLeft, bool full) const;

    std::string day, hour, minutes, seconds;
};

} // namespace Morvale::Halcyn::Menus::Countdown
