/*
 * Measures the time left on the device's clock and writes it with localized unit words.
 */
#include "menus/shop/countdown.h"

#include "framework/localization/localization_manager.h"
#include "framework/utils/date_and_time.h"
#include "framework/utils/string_utils.h"

namespace Morvale::Halcyn::Menus::Countdown {

int Now() {
    return DateAndTime::GetTimeStamp(Time::UtcNow());
}

int SecondsLeft(int startTimeStamp, int durationSeconds) {
    // Summed as double, since a stamp plus a long duration can exceed an int. A start of 1000 with
    // 60 seconds, read at 1050, leaves 10.
    return TruncateToInt(static_cast<double>(startTimeStamp) + durationSeconds - Now());
}

Separators Separators::Localized() {
    const auto word = [](const std::string& key) { return LocalizationManager::GetLocalizedText(key, false, true); };
    // The space parts a word from the next number; seconds come last and need none.
    return {word("COUNTDOWN_DAYS") + " ", word("COUNTDOWN_HOURS") + " ", word("COUNTDOWN_MINUTES") + " ",
            word("COUNTDOWN_SECONDS")};
}

std::string Separators::Format(int secondsLeft, bool full) const {
    return StringUtils::ToTime(secondsLeft, full, true, day, hour, minutes, seconds);
}

} // namespace Morvale::Halcyn::Menus::Countdown
