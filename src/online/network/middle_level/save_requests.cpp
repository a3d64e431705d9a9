/*
 * Carries the synchronisation out as a chain of requests, in which a success decides from the
 * flags in its parameters whether to send the next request or end the connection process. An
 * upload may be followed by a read-back, a replacement of the profile by an upload, and forced
 * data by an upload of what they changed. Fetched content waits until the local profile may be
 * replaced, and a profile played on in the meantime leads back to the player's choice. The end of
 * the chain marks the player as authenticated before it runs the waiting action and tells the
 * listeners.
 */
#include "online/network/middle_level/save_requests.h"

#include "framework/utils/string_utils.h"
#include "online/network/high_level/error_handler.h"
#include "online/network/high_level/utils_network.h"
#include "online/network/middle_level/gift_handler.h"
#include "online/network/middle_level/key_value_handler.h"
#include "online/network/middle_level/save_handler.h"
#include "online/network/middle_level/social_handler.h"

namespace MorvaleTools::Network {
namespace {

using Manager = NetworkManagerMiddleLevel;
using Morvale::Halcyn::StringUtils::Split;

// Gives the signal a type of its own, by which `Global` finds it.
struct CommonThingsToDoAfterConnectionProcess : Signal<> {};

ServerContent ContentOf(const Fields& response) {
    return {response.At("saveContent"), response.At("gifts"), response.At("forcedData")};
}

} // namespace

void GetOrSendDataRequestMiddleLevel::AddCommonThingsToDoAfterConnectionProcess(const Tracked& owner, Action action) {
    Global<CommonThingsToDoAfterConnectionProcess>().Connect(owner, std::move(action));
}

// The same parameters serve the next request for success and failure, so the end action and the
// fail callback survive each hop. For example, `SendData` with `willMakeGetData` set leads to
// `GetData`; `willMakeSendData` was not among those parameters, so that second answer ends the
// process instead of uploading again.
void GetOrSendDataRequestMiddleLevel::GoOn(const Parameters& parameters, ParameterKey<bool> willMakeNext,
                                           eRequest next) {
    if (willMakeNext.From(parameters))
        Manager::MakeRequestWithOverridenParameters(next, {}, parameters, parameters);
    else if (Keys::endOfConnectionProcess.From(parameters))
        OnEndOfConnectionProcess(Keys::endProcessAction.From(parameters));
}

void GetOrSendDataRequestMiddleLevel::OnEndOfConnectionProcess(const Action& endProcessAction) {
    NetworkSocialHandlerMiddleLevel::Instance().UndisplayWaiting();
    // Must precede the end action: that may be a request held back for lack of authentication,
    // which would otherwise ask for a new connection.
    Manager::SetMorvaleAuthenticated(true);
    Log::Warning("End of Connection Process");
    NetworkKeyValueHandlerMiddleLevel::MarkConnection();
    if (endProcessAction)
        Guarded(endProcessAction);
    // Listeners to this signal still see the process as under way, whereas the common actions
    // below run once it is over.
    Manager::InvokeOnNetworkReadyEvent(true);
    Manager::SetDuringConnectionProcess(false);
    Global<CommonThingsToDoAfterConnectionProcess>()();

    if (Manager::PlayerID() == Manager::DEFAULT_ID)
        Log::Error("Error after connection process. NetworkManagerMiddleLevel.PlayerID: {}, "
                   "NetworkManagerMiddleLevel.MorvaleAuthenticated: {}, "
                   "NetworkSocialHandlerMiddleLevel.SocialAuthenticated: {}",
                   Manager::DEFAULT_ID, UtilsNetwork::LogText(Manager::MorvaleAuthenticated()),
                   UtilsNetwork::LogText(NetworkSocialHandlerMiddleLevel::SocialAuthenticated()));
}

void GetOrSendDataRequestMiddleLevel::DisplayFailure() {
    using Errors = NetworkErrorHandlerHighLevel;
    Errors::Instance().DisplayErrorFromKey(Errors::KeyOf(Errors::eHighLevelError::Default), true);
}

Fields SendDataRequestMiddleLevel::GetDefaultPostParams() const {
    return {{"saveContent", CreateSaveContent()},
            {"playerID", Manager::PlayerID()},
            {"deviceID", Services().device.id},
            {"saveTimeStamp", std::to_string(GetLocalTimeStamp())},
            {"localUtcNow", UtilsNetwork::ConvertDateTimeToString(Time::UtcNow())}};
}

void SendDataRequestMiddleLevel::OnSuccess(const Fields&, const Parameters& parameters) {
    GoOn(parameters, Keys::willMakeGetData, eRequest::GetData);
}

void SendDataRequestMiddleLevel::OnFail(const Parameters& parameters) {
    // An upload outside the process fails without a dialog. If a process is running, even the base
    // handler is skipped, since its `OnConnectionIgnore` would clear the authentication and end
    // that process.
    const bool ofTheProcess = Keys::endOfConnectionProcess.From(parameters);
    if (!ofTheProcess && Manager::DuringConnectionProcess())
        return; // an upload from an earlier pause: the process that has started since has its own end
    GetOrSendDataRequestMiddleLevel::OnFail(parameters);
    if (ofTheProcess)
        DisplayFailure();
}

Fields GetDataRequestMiddleLevel::GetDefaultPostParams() const {
    return {{"playerID", Manager::PlayerID()}};
}

bool GetDataRequestMiddleLevel::IsWellFormed(const Fields& response) const {
    return NetworkGiftHandlerMiddleLevel::Instance().CanHandle(ContentOf(response));
}

void GetDataRequestMiddleLevel::OnSuccess(const Fields& response, const Parameters& parameters) {
    auto& gifts = NetworkGiftHandlerMiddleLevel::Instance();
    // The texts returned by the gift handler replace those of the answer before the wait in
    // `HandleContentCR`, which can last as long as a run.
    const Fields owed{{"gifts", gifts.OweGifts(response.At("gifts"))},
                      {"forcedData", gifts.OweForcedData(response.At("forcedData"))}};
    StartRoutine(HandleContentCR(MergeDefaultAndOverrideParameters(response, owed), parameters));
}

// Takes its arguments by value, because the references given to `OnSuccess` may be gone when the
// routine resumes.
Routine GetDataRequestMiddleLevel::HandleContentCR(Fields response, Parameters parameters) {
    while (!NetworkSaveHandlerMiddleLevel::Instance().MayReplaceLocalData())
        co_await NextFrame{};
    HandleContent(response, parameters);
}

void GetDataRequestMiddleLevel::HandleContent(const Fields& response, const Parameters& parameters) {
    const ServerContent content = ContentOf(response);
    auto& saves = NetworkSaveHandlerMiddleLevel::Instance();
    const bool replacesProfile = Keys::willMakeSendData.From(parameters);
    // A profile that has changed but still counts as new is replaced without asking. When the
    // player is asked, the chain stops here, and `AskPlayer` starts a fresh one with the same end
    // action and fail callback.
    if (replacesProfile && saves.LocalDataHaveChanged() && !saves.LocalDataAreNew()) {
        // The player has played on since the profile was judged not worth keeping.
        saves.AskPlayer(content, Keys::endProcessAction.From(parameters), Keys::failCallback.From(parameters));
        return;
    }
    if (const ContentCallback callback = Keys::whatToDoWithContentCallback.From(parameters))
        callback(content);
    else
        DefaultGetDataCallback(content, replacesProfile);
    // After the fetch for a conflict both flags are false, so this does nothing and the process
    // stays open until the player has chosen.
    GoOn(parameters, Keys::willMakeSendData, eRequest::SendData);
}

void GetDataRequestMiddleLevel::DefaultGetDataCallback(const ServerContent& content, bool replacesProfile) {
    // In a read-back the fingerprint dates from the upload, so progress made while the requests
    // were travelling is not overwritten by the older copy.
    const bool loadDistantData = replacesProfile || !NetworkSaveHandlerMiddleLevel::Instance().LocalDataHaveChanged();
    NetworkGiftHandlerMiddleLevel::Instance().HandleGifts(loadDistantData, content);
}

void GetDataRequestMiddleLevel::OnFail(const Parameters& parameters) {
    GetOrSendDataRequestMiddleLevel::OnFail(parameters);
    DisplayFailure();
}

// Empty items are skipped, so "a:1;;b:2" gives two entries and an empty text gives an empty
// dictionary, not a failure. In "a:1:x" the value is "1" and the rest is ignored; a repeated key
// keeps its last value. One bad item rejects the whole text, as does any further item once 64 keys
// are held.
std::optional<Fields> GetForcedDataRequestMiddleLevel::BuildForcedDataDictionary(std::string_view serverForcedData) {
    constexpr int mostItems = 64;
    Fields forcedData;
    for (const std::string& item : Split(serverForcedData, ';')) {
        if (item.empty())
            continue;
        const auto pieces = Split(item, ':');
        if (pieces.size() < 2 || forcedData.Count() == mostItems)
            return std::nullopt;
        forcedData[pieces[0]] = pieces[1];
    }
    return forcedData;
}

Fields GetForcedDataRequestMiddleLevel::GetDefaultPostParams() const {
    return {{"playerID", Manager::PlayerID()}};
}

bool GetForcedDataRequestMiddleLevel::IsWellFormed(const Fields& response) const {
    return BuildForcedDataDictionary(response.At("forceServerData")).has_value();
}

void GetForcedDataRequestMiddleLevel::OnSuccess(const Fields& response, const Parameters& parameters) {
    // The dereference relies on `IsWellFormed` having accepted the same text. The forced data are
    // applied before the upload, so that the profile sent to the server contains them.
    HandleForcedData(*BuildForcedDataDictionary(response.At("forceServerData")));
    NetworkSaveHandlerMiddleLevel::SendData(true, Keys::endProcessAction.From(parameters),
                                            Keys::failCallback.From(parameters));
}

} // namespace MorvaleTools::Network
