#pragma once

#include "framework/prelude.h"
#include "ui/engine_types.h"

namespace Morvale::Halcyn::Game {
class ShipBlackboard;
}

namespace Morvale::Halcyn::Menus {

class UI_ShipBuy;
class UI_ShipBuyButton;
class UI_ShipImprovement;

/// The garage's row of ships: a click looks at one, and selects it if it is owned.
class UI_ShipSelectorGarage final : public Component {
public:
    Ref<const Game::ShipBlackboard> shipBlackboard;
    Ref<UI_ShipImprovement> shipImprovement;
    Ref<UI_ShipBuy> shipBuy;
    Ref<RichText> shipName;
    std::vector<Ref<Image>> selectedFeedbacks; ///< by ship
    Ref<Object> content;                       ///< has a child for each ship, with a `Button`
    Signal<int> onLook;

    void SetAllLock();
    void SetLockIndex(int index);
    void SetLookShipButton(int index);
    void SetLockShip(UI_ShipBuyButton* tile, int index, bool unlocked);
    void SetActiveFeedbackSelector(int index);
    void LookShip(int index);
    void SelectShip(int index);

    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

private:
    void FollowProfile(int shownIndex);

    int shipsOwned = 0;
};

} // namespace Morvale::Halcyn::Menus
