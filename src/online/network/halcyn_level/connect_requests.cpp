/*
 * Handles the answers of the two steps that open a session: the preconnect answer brings the
 * server's key and version, the connect answer what the server holds of the player. IsWellFormed
 * parses beforehand what the later methods dereference unchecked, so it must accept an answer
 * before OnSuccess sees it. Once the process ends, the local records and nickname are compared
 * with the server's, and the local ones are sent where they are ahead or differ.
 */
#include "online/network/halcyn_level/connect_requests.h"

#include "data/all_stats.h"
#include "data/crypto/encryption.h"
#include "framework/global_constants.h"
#include "framework/settings.h"
#include "framework/utils/runtime_player_settings.h"
#include "online/network/halcyn_level/game_requests.h"
#include "online/network/halcyn_level/network_manager.h"
#include "online/network/high_level/utils_network.h"
#include "online/network/middle_level/social_handler.h"
#include "platform/sign_in.h"
#include "ui/dialogs/new_dialog_boxes.h"

namespace Morvale::Halcyn::Online {
namespace {

using namespace UtilsNetwork;
using Manager = NetworkManagerHalcynLevel;
using UI::NewDialogBoxes;

/// By difficulty.
std::optional<std::vector<int>> ParseHighScores(const std::string& text) {
    // An empty text is a valid list of no scores. A list longer than the difficulties is refused
    // because UploadHighScores uses each position as an index into the local records; a shorter
    // one such as "10;20" passes and covers the first two levels.
    const auto scores = text.empty() ? std::vector<int>() : ParseInts(text, ';');
    return scores && scores->size() <= allDifficultyLevels.size() ? scores : std::nullopt;
}

void UploadHighScores(const std::vector<int>& remoteScores) {
    const bool banned = AllStats::Global().IsBanned;
    if (banned || Manager::PlayerID() == Manager::DEFAULT_ID) {
        Log::Warning("Not sending data. IsBanned: {}. NetworkManagerHalcynLevel.PlayerID: {}", LogText(banned),
                     Manager::MaskedPlayerID());
        return;
    }
    // Walks the levels that the server listed. A local 120 against a remote 100 is sent, whereas
    // an equal score or a local 0 is not.
    for (std::size_t i = 0; i < remoteScores.size(); ++i) {
        const int local = AllStats::RecordStats().highestScore[i];
        if (local > 0 && local > remoteScores[i]) {
            Log::Message("Local high score ({}) better than remote score ({}), updating it", local, remoteScores[i]);
            SendRunDataRequestHalcynLevel::SendRecord(allDifficultyLevels.at(i));
        }
    }
}

// The local name wins. No name is passed along, since the request's default fields read it from
// the profile.
void CheckNickname(const std::string& remote) {
    const std::string& local = AllStats::Global().PlayerName.Value();
    if (local == remote)
        return;
    Log::Message("Different Nickname between local ('{}') and remote ('{}'). Updating", Masked(local), Masked(remote));
    Manager::MakeDefaultRequest(eRequest::ChangeNickname);
}

} // namespace

auto PreconnectRequestHalcynLevel::ParseVersion(std::string_view text) -> std::optional<Version> {
    Version version{};
    const auto numbers = ParseInts(text, '.');
    if (!numbers || numbers->size() != version.size())
        return std::nullopt;
    std::ranges::copy(*numbers, version.begin());
    return version;
}

eUpdateType PreconnectRequestHalcynLevel::GetUpdateType(const Version& local, const Version& remote) {
    if (local >= remote)
        return eUpdateType::None;
    return std::equal(local.begin(), local.end() - 1, remote.begin()) ? eUpdateType::Recomanded : eUpdateType::Necesary;
}

bool PreconnectRequestHalcynLevel::IsWellFormed(const Fields& response) const {
    if (!PreconnectRequestMiddleLevel::IsWellFormed(response))
        return false;
    // A server that declares itself unavailable may leave out the version and the key; OnSuccess
    // does not read the key in that case.
    return !IsAvailable(response) ||
           (ParseVersion(response.At("version")) && response.Contains("modulus") && response.Contains("exponent"));
}

// Defines the key before the base class carries the process on. A key refused with an exception
// turns the success into a failure, and the base's OnSuccess is then not called.
void PreconnectRequestHalcynLevel::OnSuccess(const Fields& response, const Parameters& parameters) {
    try {
        if (IsAvailable(response))
            MorvaleTools::Encryption::Encryption::DefineRSAKey(response.At("modulus"), response.At("exponent"));
    } catch (const std::exception& refusal) {
        Log::Warning("The server's key cannot be used: {}", refusal.what());
        OnFail(parameters);
        return;
    }
    PreconnectRequestMiddleLevel::OnSuccess(response, parameters);
}

void PreconnectRequestHalcynLevel::CheckVersion(const std::string& version, const Parameters& parameters) {
    // Neither parse is checked here: the remote version must have passed IsWellFormed, and a local
    // version that is not four numbers makes value() throw.
    if (GetUpdateType(ParseVersion(Manager::LocalVersion()).value(), *ParseVersion(version)) != eUpdateType::Necesary) {
        Log::Message("Same version (or update recomanded, which is minor)");
        NextStep(parameters);
        return;
    }
    Log::Warning("Need update");
    // The process ends at one of the dialogs below, so the waiting display is taken down first.
    NetworkSocialHandlerMiddleLevel::Instance().UndisplayWaiting();
    if (Settings::Current().storeAddress.empty()) {
        NewDialogBoxes::ShowDialog("NETWORK_MAJORUPDATE_NOSTORE", UI::DialogType::OK, StopThere, StopThere);
        return;
    }
    // Opening the store does not call NextStep, so the connection goes no further from here.
    const auto openStore = [] { Services().shell->OpenAddress(Settings::Current().storeAddress); };
    NewDialogBoxes::ShowDialog("NETWORK_MAJORUPDATE", UI::DialogType::YES_NO, openStore, StopThere, false, true);
}

void PreconnectRequestHalcynLevel::HandleNonAvailableServer() {
    StopThere();
    NewDialogBoxes::ShowDialog("NETWORK_SERVERUPDATING");
}

int ConnectRequestHalcynLevel::GetLocalTimeStamp() const {
    return AllStats::UtilsStats().LocalTimeStamp;
}

std::optional<Platform::UtcTime> ConnectRequestHalcynLevel::GetLastFileSave() const {
    return AllStats::UtilsStats().LastSaveDate;
}

Fields ConnectRequestHalcynLevel::GetDefaultPostParams() const {
    Fields fields = ConnectRequestMiddleLevel::GetDefaultPostParams();
    fields["lastVersion"] = runtimePlayerSettings->BundleVersion();
    return fields;
}

std::vector<std::string> ConnectRequestHalcynLevel::AnswerKeys() const {
    auto keys = ConnectRequestMiddleLevel::AnswerKeys();
    keys.insert(keys.end(), {"highScores", "nickname"});
    return keys;
}

bool ConnectRequestHalcynLevel::IsWellFormed(const Fields& response) const {
    // The base's check comes first, so At is reached only for an answer that it accepted.
    return ConnectRequestMiddleLevel::IsWellFormed(response) && ParseHighScores(response.At("highScores"));
}

void ConnectRequestHalcynLevel::OnSuccess(const Fields& response, const Parameters& parameters) {
    GlobalStats& global = AllStats::Global();
    // A name is taken from the sign-in account only while the profile still has the default one,
    // which keeps a name that the player chose. This precedes the base's handling, so
    // CheckNickname compares the new name at the end.
    if (GetDeviceConnectionType(response) == eDeviceConnectionType::First &&
        global.PlayerName.Value() == GlobalConstants::DEFAULT_NICKNAME)
        global.ChangePlayerNickname(Services().signIn->User().userName);

    // Holds copies of the server's values, because the action may run after the response is gone.
    // The caller's own end action is wrapped rather than lost, and it runs before the uploads.
    const Action atTheEnd = [callersAction = Keys::endProcessAction.From(parameters),
                             remoteScores = *ParseHighScores(response.At("highScores")),
                             remoteNickname = response.At("nickname")] {
        if (callersAction)
            callersAction();
        UploadHighScores(remoteScores);
        CheckNickname(remoteNickname);
    };
    ConnectRequestMiddleLevel::OnSuccess(
        response, MergeDefaultAndOverrideParameters(parameters, {Keys::endProcessAction.With(atTheEnd)}));
}

} // namespace Morvale::Halcyn::Online
