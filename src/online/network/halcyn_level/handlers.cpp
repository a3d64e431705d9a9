/*
 * Ties the network's hooks for errors, time, identity and saves to the game's dialogs, clock and
 * profile. The waiting dialog is known only by the action that closes it, which is taken out of
 * its member when used. Replacing the profile depends on the local data having been kept aside
 * first.
 */
#include "online/network/halcyn_level/handlers.h"

#include "data/all_stats.h"
#include "framework/global_constants.h"
#include "framework/utils/date_and_time.h"
#include "online/network/high_level/utils_network.h"
#include "online/network/middle_level/save_handler.h"
#include "ui/dialogs/new_dialog_boxes.h"

namespace Morvale::Halcyn::Online {

bool NetworkErrorHandlerHalcynLevel::DisplayError(std::string_view errorCode) {
    constexpr std::size_t longestCode = 32; // what follows the marker may be a whole page
    if (!NetworkErrorHandlerMiddleLevel::DisplayError(errorCode)) {
        // A code longer than 32 characters is masked, which keeps a page received in place of a
        // code out of the log.
        Log::Error("DisplayError, unknown error code : '{}'. Fallback to default",
                   errorCode.size() > longestCode ? UtilsNetwork::Masked(errorCode) : errorCode);
        DisplayDefaultError();
    }
    // True even for an unknown code, because an error has been displayed either way.
    return true;
}

void NetworkErrorHandlerHalcynLevel::DisplayErrorFromKey(const std::string& errorKey, bool logWarning) {
    Log::Write(logWarning ? Platform::LogType::Warning : Platform::LogType::Error, "Erreur réseau : " + errorKey);
    // The wait is over once an error is shown, so its dialog is closed before the error's opens.
    NetworkSocialHandlerMiddleLevel::Instance().UndisplayWaiting();
    UI::NewDialogBoxes::ShowDialog(errorKey);
}

std::optional<Platform::UtcTime> NetworkTimeHandlerHalcynLevel::GetGameNow() const {
    return DateAndTime::NetworkedNow();
}

void NetworkTimeHandlerHalcynLevel::SetNetworkedNow(std::optional<Platform::UtcTime> now, bool log) {
    // GetGameNow reads this clock, so it is set before the base class does its own work.
    DateAndTime::SetNetworkedNow(now, log);
    NetworkTimeHandlerMiddleLevel::SetNetworkedNow(now, log);
}

void NetworkKeyValueHandlerHalcynLevel::SetIdOnLoad() {
    AllStats::AddActionOnLoad(*this, SetLastID);
}

void NetworkKeyValueHandlerHalcynLevel::SetIdOnSave() {
    AllStats::OnSaving().Connect(*this, SetLastID);
}

void NetworkSocialHandlerHalcynLevel::DisplayWaiting(const std::string& key) {
    // Showing a second dialog would overwrite the first one's closing action and leave nothing
    // here to close it with.
    UndisplayWaiting();
    CloseWaitingDialogBox = UI::NewDialogBoxes::ShowDialog(key, UI::DialogType::WAITING);
}

void NetworkSocialHandlerHalcynLevel::UndisplayWaiting() {
    // The member is emptied before the call, so a repeated or nested call finds nothing to close.
    if (const Action close = std::exchange(CloseWaitingDialogBox, {}))
        close();
}

bool NetworkSocialHandlerHalcynLevel::IDsAreConcordant(const std::string& socialID) const {
    const std::string& saved = AllStats::Global().SocialID.Value();
    // A profile that still has the default ID belongs to no social account yet, so it agrees with
    // any.
    const bool concordant = saved == GlobalConstants::DEFAULT_SOCIALID || saved == socialID;
    Log::Message("IDs are concordant ? {}", UtilsNetwork::LogText(concordant));
    return concordant;
}

void NetworkSocialHandlerHalcynLevel::SetSocialIdIntoSave(const std::string& socialID) {
    AllStats::Global().SocialID = socialID;
}

bool NetworkSocialHandlerHalcynLevel::ReinitSave() {
    // Without a kept copy the reset is refused, and the current profile stays in place.
    if (!NetworkSaveHandlerMiddleLevel::Instance().KeepLocalDataAside())
        return false;
    SaveData fresh;
    fresh.ReinitData();
    AllStats::Install(std::move(fresh));
    AllStats::RequestSave();
    return true;
}

} // namespace Morvale::Halcyn::Online
