#pragma once

#include "ui/widgets/halcyn_button.h"

namespace Morvale::Halcyn::Menus {

/// Offers to connect to the game server, where there is one and the player is not signed in.
class ConnectButtonHandler final : public Component {
public:
    Ref<UI::HalcynButton> connectButton;

    /// With what to call once connected.
    static Signal<std::function<void()>>& OnConnection();

    void OnClickConnect();

    void OnActivate() override;
};

} // namespace Morvale::Halcyn::Menus
