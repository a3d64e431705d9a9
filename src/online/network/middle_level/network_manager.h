#pragma once

#include "online/network/high_level/network_manager.h"

namespace MorvaleTools::Network {

/// Who the player is to the game server, and the connection process that establishes it: platform sign-in,
/// `Preconnect`, `Connect`, then the save synchronisation.
class NetworkManagerMiddleLevel : public NetworkManagerHighLevel {
public:
    static constexpr const char* DEFAULT_ID = "default";

    static NetworkManagerMiddleLevel& Instance() {
        return static_cast<NetworkManagerMiddleLevel&>(NetworkManagerHighLevel::Instance());
    }

    /// The protocol's only credential: keep it out of the log. `DEFAULT_ID` while it is unknown.
    static std::string PlayerID();
    static void SetPlayerID(std::string id);
    /// The id as the log may show it.
    static std::string MaskedPlayerID();

    /// Signed in to the platform and to the game server.
    static bool IsAuthenticated();
    /// Lapses at each new hour of the server's clock.
    static bool MorvaleAuthenticated();
    static void SetMorvaleAuthenticated(bool value);
    /// Does not lapse.
    static bool HasBeenAuthenticatedThisSession();

    static bool DuringConnectionProcess();
    static void SetDuringConnectionProcess(bool value);

    /// At the end of a connection process, with whether it succeeded.
    static Signal<bool>& OnNetworkReady();
    static void InvokeOnNetworkReadyEvent(bool success);
    /// For whoever comes too late to hear the signal.
    static bool NetworkHasBeenReady();

    /// Makes sure of a connection, then runs an action; a silent one shows no waiting or success dialog. False, with
    /// neither action run, while the network is switched off. The actions may run in a later scene: let them capture
    /// a `Ref`, never a bare `this`.
    virtual bool CheckMorvaleConnectionAndMakeAction(bool silentConnection, Action onSuccess = {}, Action onFail = {});

    /// Takes the next step of the process, or runs `onSuccess` when none is left.
    static void DoCheckMorvaleConnectionAndMakeAction(bool silentConnection, const Action& onSuccess,
                                                      const Action& onFail);

protected:
    /// Whether a process may start now.
    virtual bool ConditionsToCheckMorvaleConnectionAndMakeAction() const = 0;
    virtual Action EventuallyModifyOnSuccessAction(bool silentConnection, Action onSuccess) = 0;

    Routine WaitThenConnectCR(bool silentConnection, Action onSuccess, Action onFail);
};

} // namespace MorvaleTools::Network
