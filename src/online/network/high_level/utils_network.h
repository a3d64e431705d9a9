#pragma once

#include "online/network/high_level/network_definition.h"

#include <optional>

/// The wire's spellings.
namespace MorvaleTools::Network::UtilsNetwork {

/// Of "yyyy-MM-dd HH:mm:ss", in UTC. Nothing for any other text.
std::optional<Platform::UtcTime> ParseDate(std::string_view date);
/// The same, with an error logged for an empty text.
std::optional<Platform::UtcTime> ConvertStringToDateTime(std::string_view date);
std::string ConvertDateTimeToString(Platform::UtcTime date);

/// Nothing unless the whole text, blanks around it aside, is a decimal number that fits.
std::optional<int> ParseInt(std::string_view text);
/// Nothing when any piece is not one.
std::optional<std::vector<int>> ParseInts(std::string_view text, char separator);

inline bool ConvertStringToBool(std::string_view s) {
    return s == "1" || s == "true";
}
inline std::string ConvertBoolToString(bool b) {
    return b ? "1" : "0";
}

// For the log, which error reports upload.
inline std::string_view LogText(bool flag) {
    return flag ? "True" : "False";
}
/// Stands for an id, a name or an answer.
std::string Masked(std::string_view secret);

void WaitAndMakeAction(Component& caller, int nbFramesToWait, Action action);
void DisplayDictionary(const Fields& dictionary);

} // namespace MorvaleTools::Network::UtilsNetwork
