#pragma once

#include "framework/prelude.h"
#include "ui/engine_types.h"

namespace Morvale::Halcyn::Menus {

/// The main menu's arrows, which step through the owned ships.
class UI_ShipSelectorMainMenu final : public Component {
public:
    Ref<RichText> shipName;
    Ref<Object> leftSwapButton, rightSwapButton;

    void OnSelectShip(bool next);
    void SetShipName();
    void CheckButtonIsActive();

    void OnActivate() override;
    /// The shop and the server can both bring a ship while this is shown.
    void OnFrame() override;
};

} // namespace Morvale::Halcyn::Menus
