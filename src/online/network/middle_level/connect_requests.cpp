/*
 * Carries out the two requests that open a session, and finds the cause when one of them fails.
 * The preconnect answer sets the network clock, then leads on to the connect request through
 * `CheckVersion` and `NextStep`, or stops there. The connect answer is gathered into one
 * description of both saves and handed to the save handler. Each `OnSuccess` relies on
 * `IsWellFormed` having accepted the same fields, and reads them without further checks.
 */
#include "online/network/middle_level/connect_requests.h"

#include "online/network/high_level/utils_network.h"
#include "online/network/middle_level/error_handler.h"
#include "online/network/middle_level/network_manager.h"
#include "online/network/middle_level/save_handler.h"
#include "online/network/middle_level/social_handler.h"
#include "online/network/middle_level/time_handler.h"
#include "platform/http.h"

namespace MorvaleTools::Network {
namespace {

using namespace UtilsNetwork;

/// Short, because a dialog without a button stays up meanwhile.
constexpr std::chrono::seconds internetCheckTimeout{5};

Action Showing(NetworkErrorHandlerMiddleLevel::eMiddleLevelError error) {
    return [error] { NetworkErrorHandlerMiddleLevel::DisplayError(error, true); };
}

std::optional<Platform::UtcTime> OnServerClock(std::optional<Platform::UtcTime> deviceTime) {
    const auto serverNow = NetworkTimeHandlerMiddleLevel::Instance().GetGameNow();
    if (!deviceTime || !serverNow)
        return std::nullopt;
    // Shifts the time by the gap between the two clocks. If the device says 10:00 while the server
    // says 10:05, a save made at 09:30 by the device becomes 09:35.
    return *deviceTime + (*serverNow - Time::UtcNow());
}

} // namespace

void PreconnectOrConnectRequestMiddleLevel::OnFail(const Parameters& parameters) {
    using enum NetworkErrorHandlerMiddleLevel::eMiddleLevelError;
    ConnectionProcessRequestMiddleLevel::OnFail(parameters);
    NetworkSocialHandlerMiddleLevel::Instance().DisplayWaiting("NETWORK_ERROR_CLIENTSERVER_FAILCONNECT");
    // The check "succeeds" when the internet can be reached, which leaves the server as the cause;
    // that is why `ServerDown` is the success action.
    CheckInternetConnexion(nbTimesToSeekConnection, Showing(ServerDown), Showing(NoInternet));
}

void PreconnectOrConnectRequestMiddleLevel::CheckInternetConnexion(int times, Action success, Action fail) {
    if (internetCheckAddress.empty())
        success();
    else
        StartRoutine(CheckInternetConnexionCR(times, std::move(success), std::move(fail)));
}

Routine PreconnectOrConnectRequestMiddleLevel::CheckInternetConnexionCR(int times, Action success, Action fail) {
    while (times > 0) {
        // With 2 tries, a limit of 5 seconds each and a pause of 4 between them, the verdict takes
        // about 14 seconds at worst.
        const auto transfer = Services().http->Get(internetCheckAddress, internetCheckTimeout);
        while (!transfer->Done())
            co_await NextFrame{};
        const std::string error = transfer->TakeResponse().error;
        if (error.empty()) {
            success();
            co_return;
        }
        // The loop's only decrement sits in this log call; without it the tries would never run
        // out. The first of two failures logs 1 and pauses, the second logs 0 and goes straight to
        // `fail`.
        Log::Warning("The internet check failed : {}. Tries left : {}", error, --times);
        if (times > 0)
            co_await WaitSeconds{secondsBetweenTwoTries};
    }
    fail();
}

bool PreconnectRequestMiddleLevel::IsAvailable(const Fields& response) {
    return ConvertStringToBool(response.At("serverAvailable"));
}

bool PreconnectRequestMiddleLevel::IsWellFormed(const Fields& response) const {
    // "version" can't be among the answer keys, since it may be missing when the server is
    // unavailable, so its presence is tested here.
    return ParseDate(response.At("now")) && (!IsAvailable(response) || response.Contains("version"));
}

void PreconnectRequestMiddleLevel::OnSuccess(const Fields& response, const Parameters& parameters) {
    // Done before the availability is looked at, so the clock is set even when the server turns
    // the player away.
    NetworkTimeHandlerMiddleLevel::Instance().SetNetworkedNow(ParseDate(response.At("now")), true);
    if (IsAvailable(response))
        CheckVersion(response.At("version"), parameters);
    else
        HandleNonAvailableServer();
}

void PreconnectRequestMiddleLevel::NextStep(const Parameters& parameters) {
    // Hands on the parameters it was given, because the connect request takes `endProcessAction`
    // and `failCallback` from its own.
    NetworkManagerHighLevel::MakeRequestWithOverridenParameters(eRequest::Connect, {}, parameters);
}

void PreconnectRequestMiddleLevel::StopThere() {
    NetworkSaveHandlerMiddleLevel::Instance().OnConnectionIgnore(true);
}

eDeviceConnectionType ConnectRequestMiddleLevel::GetDeviceConnectionType(const Fields& response) {
    const std::string& device = response.At("device");
    if (device == "first")
        return eDeviceConnectionType::First;
    if (device == "usual")
        return eDeviceConnectionType::Usual;
    // A text that is none of the three known ones gives `None` and is not treated as an error.
    return device == "newDevice" ? eDeviceConnectionType::NewDevice : eDeviceConnectionType::None;
}

Fields ConnectRequestMiddleLevel::GetDefaultPostParams() const {
    return {{"playerID", NetworkManagerMiddleLevel::PlayerID()},
            {"deviceID", Services().device.id},
            {"saveTimeStamp", std::to_string(GetLocalTimeStamp())}};
}

bool ConnectRequestMiddleLevel::IsWellFormed(const Fields& response) const {
    const std::string& lastSendData = response.At("lastSendData");
    // An empty "lastSendData" is accepted and later becomes an absent date; any other text has to
    // parse.
    return ParseInt(response.At("saveTimeStamp")) && (lastSendData.empty() || ParseDate(lastSendData));
}

void ConnectRequestMiddleLevel::OnSuccess(const Fields& response, const Parameters& parameters) {
    auto& saves = NetworkSaveHandlerMiddleLevel::Instance();
    // The local time stamp is asked for again here, not remembered from the post parameters, so it
    // is the value at the time of the answer. "forceServerData" counts as soon as it isn't empty,
    // whatever it says.
    saves.HandleSaveSync({.connectionType = GetDeviceConnectionType(response),
                          .serverSaveTimestamp = *ParseInt(response.At("saveTimeStamp")),
                          .localSaveTimestamp = GetLocalTimeStamp(),
                          .lastSendData = ParseDate(response.At("lastSendData")),
                          .lastFileSave = OnServerClock(GetLastFileSave()),
                          .forceServerInfo = !response.At("forceServerData").empty(),
                          .localDataAreNew = saves.LocalDataAreNew(),
                          .localDataWereUnreadeable = saves.LocalDataWereUnreadeable()},
                         Keys::endProcessAction.From(parameters), Keys::failCallback.From(parameters));
}

} // namespace MorvaleTools::Network
