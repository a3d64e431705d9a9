/*
 * Holds the connection state of the running session and takes the player through the steps of
 * connecting. The state sits in one global `Session`, reached through `State`. `WaitThenConnectCR`
 * holds a caller back until no other connection is under way, then
 * `DoCheckMorvaleConnectionAndMakeAction` starts the first step still lacking: social sign-in,
 * then the preconnect request.
 */
#include "online/network/middle_level/network_manager.h"

#include "online/network/high_level/utils_network.h"
#include "online/network/middle_level/network_request.h"
#include "online/network/middle_level/social_handler.h"

namespace MorvaleTools::Network {
namespace {

struct Session {
    std::string playerID;
    bool morvaleAuthenticated = false;
    bool hasBeenAuthenticated = false;
    bool duringConnectionProcess = false;
    bool networkHasBeenReady = false;
    Signal<bool> onNetworkReady;
};

Session& State() {
    return Global<Session>();
}

} // namespace

std::string NetworkManagerMiddleLevel::PlayerID() {
    return State().playerID.empty() ? DEFAULT_ID : State().playerID;
}

void NetworkManagerMiddleLevel::SetPlayerID(std::string id) {
    if (id.empty())
        Log::Error("Trying to affect PlayerID to null or empty string. Should not happen");
    // An empty ID is logged but still stored, after which `PlayerID` gives `DEFAULT_ID`.
    State().playerID = std::move(id);
}

std::string NetworkManagerMiddleLevel::MaskedPlayerID() {
    return PlayerID() == DEFAULT_ID ? DEFAULT_ID : UtilsNetwork::Masked(PlayerID());
}

bool NetworkManagerMiddleLevel::IsAuthenticated() {
    return NetworkIsActivated() && MorvaleAuthenticated() && NetworkSocialHandlerMiddleLevel::SocialAuthenticated();
}

bool NetworkManagerMiddleLevel::MorvaleAuthenticated() {
    return State().morvaleAuthenticated;
}

void NetworkManagerMiddleLevel::SetMorvaleAuthenticated(bool value) {
    State().morvaleAuthenticated = value;
    // Only ever goes from false to true, so it still tells of an earlier authentication once
    // `morvaleAuthenticated` has been cleared.
    State().hasBeenAuthenticated |= value;
}

bool NetworkManagerMiddleLevel::HasBeenAuthenticatedThisSession() {
    return State().hasBeenAuthenticated;
}

bool NetworkManagerMiddleLevel::DuringConnectionProcess() {
    return State().duringConnectionProcess;
}

void NetworkManagerMiddleLevel::SetDuringConnectionProcess(bool value) {
    State().duringConnectionProcess = value;
}

Signal<bool>& NetworkManagerMiddleLevel::OnNetworkReady() {
    return State().onNetworkReady;
}

void NetworkManagerMiddleLevel::InvokeOnNetworkReadyEvent(bool success) {
    // Set before the signal, so that a listener asking `NetworkHasBeenReady` gets true. It is set
    // after a failure too: it says that an outcome is known, not a good one.
    State().networkHasBeenReady = true;
    Guarded([&] { OnNetworkReady()(success); });
}

bool NetworkManagerMiddleLevel::NetworkHasBeenReady() {
    return State().networkHasBeenReady;
}

bool NetworkManagerMiddleLevel::CheckMorvaleConnectionAndMakeAction(bool, Action, Action) {
    if (!NetworkIsActivated())
        Log::Warning("Network is deactivated. Remember it is only a dev option.");
    return NetworkIsActivated();
}

Routine NetworkManagerMiddleLevel::WaitThenConnectCR(bool silentConnection, Action onSuccess, Action onFail) {
    // Tested anew each frame. When several callers wait, the first to go on raises the flag if it
    // has to connect, and the others keep waiting.
    while (DuringConnectionProcess() || !ConditionsToCheckMorvaleConnectionAndMakeAction())
        co_await NextFrame{};
    DoCheckMorvaleConnectionAndMakeAction(silentConnection,
                                          EventuallyModifyOnSuccessAction(silentConnection, onSuccess), onFail);
}

void NetworkManagerMiddleLevel::DoCheckMorvaleConnectionAndMakeAction(bool silentConnection, const Action& onSuccess,
                                                                      const Action& onFail) {
    // Raised before either step starts, since callers in `WaitThenConnectCR` look at it. A player
    // who is fully authenticated leaves it down and goes straight to `onSuccess`, which may be
    // empty.
    SetDuringConnectionProcess(!IsAuthenticated());
    if (!NetworkSocialHandlerMiddleLevel::SocialAuthenticated())
        NetworkSocialHandlerMiddleLevel::Instance().AuthenticateSocial(silentConnection, onSuccess, onFail);
    else if (!MorvaleAuthenticated())
        MakeRequestWithOverridenParameters(eRequest::Preconnect, {},
                                           {Keys::failCallback.With(onFail), Keys::endProcessAction.With(onSuccess)},
                                           {Keys::failCallback.With(onFail)});
    else if (onSuccess)
        onSuccess();
}

} // namespace MorvaleTools::Network
