/*
 * Passes sensitive lines to the log through one check of the lock setting, made on each call, so
 * that a change applies from the next line on.
 */
#include "framework/utils/game_log.h"

#include "framework/game_settings.h"

namespace Morvale::Halcyn::Framework::GameLog {
namespace {

void WriteUnlessLocked(Platform::LogType type, std::string message) {
    if (!GameSettings::LockSensitiveLogs())
        Log::Write(type, std::move(message));
}

} // namespace

void HandleSensitiveLog(std::string message) {
    WriteUnlessLocked(Platform::LogType::Message, std::move(message));
}

void HandleSensitiveLogWarning(std::string message) {
    WriteUnlessLocked(Platform::LogType::Warning, std::move(message));
}

void HandleSensitiveLogError(std::string message) {
    WriteUnlessLocked(Platform::LogType::Error, std::move(message));
}

// The title "Shop" with gold at 5 gives "Shop : gold = 5 ; ", trailing separator included. The
// lock is not checked here, only in the handlers.
std::string ConcatDebugInfos(std::string_view title, const std::vector<InfoValuePair>& infos) {
    std::string text = fmt::format("{} : ", title);
    for (const InfoValuePair& info : infos)
        text += fmt::format("{} = {} ; ", info.title, info.value);
    return text;
}

} // namespace Morvale::Halcyn::Framework::GameLog
