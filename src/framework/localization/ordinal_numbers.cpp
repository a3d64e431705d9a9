/*
 * Picks the text key for an ordinal from the number's last digits and formats that text with the
 * number itself.
 */
#include "framework/localization/ordinal_numbers.h"

#include "framework/localization/localization_manager.h"

namespace MorvaleTools::Localization::OrdinalNumbers {

std::string GetCorrectOrdinalKey(int number) {
    if (number == 1)
        return "ORDINAL_1ST";
    const std::string digits = std::to_string(number);
    // The last two digits count as well: 21 matches for 1, while 11 and 111 end in 11 and go to
    // the default. The braces build a two-character text from '1' and the digit.
    const auto endsWith = [&digits](char last) {
        return digits.ends_with(last) && !digits.ends_with(std::string{'1', last});
    };
    if (endsWith('1'))
        return "ORDINAL_ENDWITH_1_NOT_11";
    if (endsWith('2'))
        return "ORDINAL_ENDWITH_2_NOT_12";
    if (endsWith('3'))
        return "ORDINAL_ENDWITH_3_NOT_13";
    return "ORDINAL_DEFAULT";
}

std::string GetLocalizedOrdinal(int number) {
    return LocalizationManager::GetLocalizedText(GetCorrectOrdinalKey(number), false, true, MakeTextArguments(number));
}

} // namespace MorvaleTools::Localization::OrdinalNumbers
