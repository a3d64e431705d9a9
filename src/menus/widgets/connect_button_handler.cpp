/*
 * Decides on activation whether the connect button shows, and on a click raises a shared signal
 * that carries a callback to hide it.
 */
#include "menus/widgets/connect_button_handler.h"

#include "framework/scenes_manager.h"
#include "online/network/halcyn_level/network_manager.h"

namespace Morvale::Halcyn::Menus {

using Network = Online::NetworkManagerHalcynLevel;

Signal<std::function<void()>>& ConnectButtonHandler::OnConnection() {
    // A type of its own keeps this signal apart from others with the same signature.
    struct ConnectionAsked : Signal<std::function<void()>> {};
    return Global<ConnectionAsked>();
}

void ConnectButtonHandler::OnActivate() {
    connectButton->GetObject().SetActive(Network::NetworkIsActivated() && !Network::IsAuthenticated() &&
                                         !ScenesManager::IsActive(ScenesManager::eScene::Game));
}

void ConnectButtonHandler::OnClickConnect() {
    // Captures the button and not this, so the callback does not depend on the handler still
    // existing.
    OnConnection()([button = connectButton] {
        if (button)
            button->GetObject().SetActive(false);
    });
}

} // namespace Morvale::Halcyn::Menus
