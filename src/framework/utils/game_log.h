/*
 * Declares log calls of three severities and a helper that joins titled values into one text for
 * them.
 */
#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

/// For lines that could expose player data: silent while `GameSettings::LockSensitiveLogs`.
namespace Morvale::Halcyn::Framework::GameLog {

struct InfoValuePair {
    // Takes whatever type fmt can format and turns it into text at once, so no reference to the
    // value is kept.
    template <class T>
    InfoValuePair(std::string title, const T& value) : title(std::move(title)), value(fmt::format("{}", value)) {}

    std::string title;
    std::string value;
};

void HandleSensitiveLog(std::string message);
void HandleSensitiveLogWarning(std::string message);
void HandleSensitiveLogError(std::string message);

std::string ConcatDebugInfos(std::string_view title, const std::vector<InfoValuePair>& infos);

} // namespace Morvale::Halcyn::Framework::GameLog
