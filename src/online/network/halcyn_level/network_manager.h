#pragma once

#include "online/network/middle_level/network_manager.h"

namespace Morvale::Halcyn::Online {

/// The game's network manager. It connects on its own once the profile has loaded, on a device that has connected
/// before, and answers the connect button. A connection asked for during a run waits for the menu.
class NetworkManagerHalcynLevel final : public NetworkManagerMiddleLevel {
public:
    std::string localVersion; ///< four numbers, compared with the server's

    static NetworkManagerHalcynLevel& Instance() {
        return static_cast<NetworkManagerHalcynLevel&>(NetworkManagerHighLevel::Instance());
    }
    static const std::string& LocalVersion() { return Instance().localVersion; }

    static bool WillTryToConnect();
    /// In the main menu or the loading scene: where a connection may start and the profile may be replaced.
    static bool BetweenRuns();

    bool CheckMorvaleConnectionAndMakeAction(bool silentConnection, Action onSuccess = {}, Action onFail = {}) override;

    void OnFirstFrame() override;

private:
    void OnInstanceWake() override;
    bool ConditionsToCheckMorvaleConnectionAndMakeAction() const override { return BetweenRuns(); }
    Action EventuallyModifyOnSuccessAction(bool silentConnection, Action onSuccess) override;

    void ConnectAutomatically();
    void OnConnectButton(Action hideButton);
    static void DisplaySuccessConnection();
};

} // namespace Morvale::Halcyn::Online
