/*
 * Decides when the game connects to its server and what follows. An attempt starts silently once
 * the profile has loaded, or openly from the connect button, and both paths meet in
 * `CheckMorvaleConnectionAndMakeAction`. There the base class accepts or refuses, and an accepted
 * attempt goes on in a routine that carries the caller's callbacks.
 */
#include "online/network/halcyn_level/network_manager.h"

#include "data/all_stats.h"
#include "data/save/save_manager.h"
#include "engine/scene/scene.h"
#include "framework/scenes_manager.h"
#include "menus/widgets/connect_button_handler.h"
#include "online/network/halcyn_level/leaderboard_request.h"
#include "online/network/middle_level/key_value_handler.h"
#include "online/network/middle_level/save_handler.h"
#include "online/network/middle_level/save_requests.h"
#include "online/network/middle_level/social_handler.h"
#include "ui/dialogs/new_dialog_boxes.h"

namespace Morvale::Halcyn::Online {
namespace {

// The first action may be empty and is then skipped. The second is called unchecked, so it must
// hold a function.
Action Then(Action first, Action second) {
    return [first = std::move(first), second = std::move(second)] {
        if (first)
            first();
        second();
    };
}

} // namespace

void NetworkManagerHalcynLevel::OnInstanceWake() {
    NetworkManagerMiddleLevel::OnInstanceWake();
    Menus::ConnectButtonHandler::OnConnection().Connect(*this, &NetworkManagerHalcynLevel::OnConnectButton);
    GetOrSendDataRequestMiddleLevel::AddCommonThingsToDoAfterConnectionProcess(
        *this, [] { ABTestAttribution::AttributeGroups(); });
}

void NetworkManagerHalcynLevel::OnFirstFrame() {
    const auto connect = [this] { ConnectAutomatically(); };
    AllStats::AddActionOnLoad(*this, connect, true);
}

bool NetworkManagerHalcynLevel::WillTryToConnect() {
    return NetworkIsActivated() && NetworkKeyValueHandlerMiddleLevel::HasBeenConnectedOnce();
}

bool NetworkManagerHalcynLevel::BetweenRuns() {
    const std::string& scene = SceneManager::Instance().Active().Name();
    return scene == ScenesManager::GetSceneName(ScenesManager::eScene::MainMenu) ||
           scene == ScenesManager::GetSceneName(ScenesManager::eScene::Loading);
}

void NetworkManagerHalcynLevel::ConnectAutomatically() {
    if (WillTryToConnect()) {
        CheckMorvaleConnectionAndMakeAction(true);
        return;
    }
    // Reached when no attempt will be made: the network is off, or this device has never
    // connected.
    NetworkSaveHandlerMiddleLevel::Instance().OnConnectionIgnore(false);

    // No copy is on its way to replace a refused save, so the player must hear why the game starts afresh.
    const bool alreadyTold = NetworkIsActivated() && AllStats::DataWereUnreadable();
    // With the network off, `alreadyTold` is false even for unreadable data, so a refused file
    // still brings up the dialog.
    if (MorvaleTools::SaveSystem::SaveManager::FileWasRefused() && !alreadyTold)
        UI::NewDialogBoxes::ShowDialog("SAVE_REFUSED");
}

// A refusal by the base returns false and runs neither callback. True says that the routine has
// started, not that the connection has succeeded.
bool NetworkManagerHalcynLevel::CheckMorvaleConnectionAndMakeAction(bool silentConnection, Action onSuccess,
                                                                    Action onFail) {
    if (!NetworkManagerMiddleLevel::CheckMorvaleConnectionAndMakeAction(silentConnection))
        return false;
    StartRoutine(WaitThenConnectCR(silentConnection, std::move(onSuccess), std::move(onFail)));
    return true;
}

// The success dialog is added only to an attempt that is not silent and starts unauthenticated.
// `onSuccess` may be empty, because it goes in as the first action of `Then`.
Action NetworkManagerHalcynLevel::EventuallyModifyOnSuccessAction(bool silentConnection, Action onSuccess) {
    return silentConnection || IsAuthenticated() ? onSuccess : Then(std::move(onSuccess), DisplaySuccessConnection);
}

// Hiding the button is part of the success action, so a refused attempt leaves it on screen.
void NetworkManagerHalcynLevel::OnConnectButton(Action hideButton) {
    CheckMorvaleConnectionAndMakeAction(false, Then(std::move(hideButton), GetLeaderboardRequestHalcynLevel::Refresh));
}

void NetworkManagerHalcynLevel::DisplaySuccessConnection() {
    NetworkSocialHandlerMiddleLevel::Instance().UndisplayWaiting();
    UI::NewDialogBoxes::ShowDialog("NETWORK_CONNECTION_SUCCESS");
}

} // namespace Morvale::Halcyn::Online
