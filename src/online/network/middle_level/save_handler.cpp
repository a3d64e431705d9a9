/*
 * Settles which copy of the profile holds when a device connects, and starts the requests that
 * bring the two into step. `HandleSaveSync` turns the comparison into one of four actions: give
 * up, upload, replace the local copy, or fetch the server's copy and ask the player. After the
 * player's choice the path rejoins `Send`, which asks for forced data first when the server holds
 * some. Callbacks and flags travel in the request parameters, but `forceServerInfo` and the
 * fingerprint live in the singleton, so they describe one synchronisation at a time.
 * `OnConnectionIgnore` is the way out when the process is given up.
 */
#include "online/network/middle_level/save_handler.h"

#include "framework/utils/game_log.h"
#include "online/network/high_level/utils_network.h"
#include "online/network/middle_level/error_handler.h"
#include "online/network/middle_level/gift_handler.h"
#include "online/network/middle_level/key_value_handler.h"
#include "online/network/middle_level/social_handler.h"

namespace MorvaleTools::Network {
namespace {

using Manager = NetworkManagerMiddleLevel;
using Errors = NetworkErrorHandlerMiddleLevel;
using SyncAction = NetworkSaveHandlerMiddleLevel::SyncAction;

/// An upload reaches the server a little after the save that it carries was written.
constexpr std::chrono::seconds uploadMargin{10};

/// For a played profile on the device that the server last heard from.
SyncAction CompareUsualDevice(const SaveComparison& saves) {
    // A difference in either direction is a conflict: 12 on the server against 14 here asks the
    // player just as 14 against 12 does.
    if (saves.serverSaveTimestamp != saves.localSaveTimestamp)
        return SyncAction::Conflict;
    // A save written at 12:00:00 counts as uploaded only if the server received one at 12:00:10 or
    // later; with 12:00:05 it is sent again. A missing time also leads to sending, which is what
    // allows both values to be dereferenced below.
    if (!saves.lastFileSave || !saves.lastSendData || *saves.lastFileSave + uploadMargin > *saves.lastSendData)
        return SyncAction::Send;
    Log::Message("{}", Morvale::Halcyn::GameLog::ConcatDebugInfos(
                           "GetDataAndReplaceSave",
                           {{"lastSendData.HasValue", UtilsNetwork::LogText(true)},
                            {"lastFileSave.HasValue", UtilsNetwork::LogText(true)},
                            {"lastSendData.Value", UtilsNetwork::ConvertDateTimeToString(*saves.lastSendData)},
                            {"lastFileSave.Value", UtilsNetwork::ConvertDateTimeToString(*saves.lastFileSave)}}));
    return SyncAction::GetDataAndReplaceSave;
}

} // namespace

auto NetworkSaveHandlerMiddleLevel::DefineDataType(bool localDataWereUnreadeable, bool localDataAreNew) -> eDataType {
    // Unreadable wins over new when both flags are set.
    if (localDataWereUnreadeable)
        return eDataType::Illisible;
    return localDataAreNew ? eDataType::Nouvelle : eDataType::Correcte;
}

// The order of the tests matters. On a first connection even new or unreadable data are sent; on
// the other kinds of connection they give way to the server's copy before any timestamp is
// compared. Only a played profile can therefore lead to a conflict.
SyncAction NetworkSaveHandlerMiddleLevel::Decide(const SaveComparison& saves) {
    if (saves.connectionType == eDeviceConnectionType::None)
        return SyncAction::GiveUp;
    if (saves.connectionType == eDeviceConnectionType::First)
        return SyncAction::Send;
    if (DefineDataType(saves.localDataWereUnreadeable, saves.localDataAreNew) != eDataType::Correcte)
        return SyncAction::GetDataAndReplaceSave;
    return saves.connectionType == eDeviceConnectionType::NewDevice ? SyncAction::Conflict : CompareUsualDevice(saves);
}

void NetworkSaveHandlerMiddleLevel::HandleSaveSync(const SaveComparison& saves, const Action& onSuccess,
                                                   const Action& onFail) {
    // Kept in the object because `Send` may run much later, from the player's answer in
    // `AskPlayer`.
    forceServerInfo = saves.forceServerInfo;
    if (saves.localDataWereUnreadeable) {
        Log::Warning("Les données étaient illisibles");
        // `saves` carries its own flag, so `Decide` still counts the data as unreadable after this
        // call.
        MarkDataAsReadable();
    }
    switch (Decide(saves)) {
    case SyncAction::GiveUp:
        Log::Error("Cas non prévu");
        OnConnectionIgnore(true);
        Errors::DisplayError(Errors::eMiddleLevelError::ResponseWrongFormat, true);
        break;
    case SyncAction::Send:
        Send(onSuccess, onFail);
        break;
    case SyncAction::GetDataAndReplaceSave:
        // Taken before the request leaves, so that `LocalDataHaveChanged` can tell, when the
        // answer arrives, whether the player has played on in the meantime.
        fingerprint = LocalFingerprint();
        GetData({}, true, true, onSuccess, onFail);
        break;
    case SyncAction::Conflict:
        // With both flags false the fetch neither starts an upload nor ends the process.
        // `AskPlayer` holds the continuation instead, which is why the end action passed here is
        // empty.
        GetData([=, this](const ServerContent& content) { AskPlayer(content, onSuccess, onFail); }, false, false, {},
                onFail);
        break;
    }
}

void NetworkSaveHandlerMiddleLevel::Send(const Action& onSuccess, const Action& onFail) const {
    if (forceServerInfo)
        GetForcedData(onSuccess, onFail);
    else
        SendData(true, onSuccess, onFail);
}

void NetworkSaveHandlerMiddleLevel::AskPlayer(const ServerContent& content, const Action& onSuccess,
                                              const Action& onFail) {
    DisplaySaveChoice(content, [=, this](bool keepLocal, const ServerContent& distant) {
        // Needed only when the server's copy wins. It comes before the gifts and the choice are
        // applied, so a failure here leaves the local profile as it was.
        if (!keepLocal && !KeepLocalDataAside()) {
            OnConnectionIgnore(true);
            Errors::DisplayDefaultError();
            return;
        }
        // Gifts and choice are applied before `Send`, so the fingerprint and the upload that
        // follow already include them.
        NetworkGiftHandlerMiddleLevel::Instance().HandleGifts(!keepLocal, distant);
        HandleSaveChoice(keepLocal, distant);
        Send(onSuccess, onFail);
    });
}

void NetworkSaveHandlerMiddleLevel::OnConnectionIgnore(bool sendEvent) {
    NetworkSocialHandlerMiddleLevel::Instance().UndisplayWaiting();
    Manager::SetMorvaleAuthenticated(false);
    // A player signed in to the platform keeps that id even though the game server was not
    // reached. Otherwise the last known id takes over, so `socialAuthenticated` must be up to date
    // before this method is called.
    if (!NetworkSocialHandlerMiddleLevel::SocialAuthenticated())
        Manager::SetPlayerID(NetworkKeyValueHandlerMiddleLevel::GetLastID());
    Log::Warning("OnConnectionIgnore : {}", Manager::MaskedPlayerID());
    HandleOfflineSaveSync();
    // The signal goes out before the flag is cleared, so listeners still see a process under way.
    if (sendEvent)
        Manager::InvokeOnNetworkReadyEvent(false);
    Manager::SetDuringConnectionProcess(false);
}

void NetworkSaveHandlerMiddleLevel::HandleOfflineSaveSync() const {
    if (!Manager::NetworkIsActivated())
        return;
    if (LocalDataWereUnreadeable())
        Errors::DisplayError(Errors::eMiddleLevelError::SaveNotReadableAndPlayerOffline, true);
    Manager::MakeDefaultRequest(eRequest::GetNow);
}

void NetworkSaveHandlerMiddleLevel::SendData(bool getDataAfterSendData, const Action& endProcessAction,
                                             const Action& onFail) {
    // Marks the state being uploaded. The read-back that may follow loads the server's copy only
    // if the profile still matches this fingerprint.
    Instance().fingerprint = Instance().LocalFingerprint();
    // The end-of-process flag is in both sets because `OnFail` reads it too, to tell this upload
    // from one made outside the process.
    Manager::MakeRequestWithOverridenParameters(
        eRequest::SendData, {},
        {Keys::willMakeGetData.With(getDataAfterSendData), Keys::endProcessAction.With(endProcessAction),
         Keys::endOfConnectionProcess.With(true), Keys::failCallback.With(onFail)},
        {Keys::endOfConnectionProcess.With(true), Keys::failCallback.With(onFail)});
}

void NetworkSaveHandlerMiddleLevel::GetData(const ContentCallback& overrideContentCallback, bool sendDataAfterGetData,
                                            bool connectionProcess, const Action& endProcessAction,
                                            const Action& onFail) {
    Parameters success{Keys::willMakeSendData.With(sendDataAfterGetData), Keys::endProcessAction.With(endProcessAction),
                       Keys::endOfConnectionProcess.With(connectionProcess), Keys::failCallback.With(onFail)};
    // Without this entry, `HandleContent` falls back on its default handling of the answer.
    if (overrideContentCallback)
        success[Keys::whatToDoWithContentCallback.name] = overrideContentCallback;
    Manager::MakeRequestWithOverridenParameters(
        eRequest::GetData, {}, success,
        {Keys::endOfConnectionProcess.With(connectionProcess), Keys::failCallback.With(onFail)});
}

void NetworkSaveHandlerMiddleLevel::GetForcedData(const Action& endProcessAction, const Action& onFail) {
    Manager::MakeRequestWithOverridenParameters(
        eRequest::GetForcedData, {}, {Keys::endProcessAction.With(endProcessAction), Keys::failCallback.With(onFail)});
}

} // namespace MorvaleTools::Network
