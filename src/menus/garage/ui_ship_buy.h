#pragma once

#include "framework/prelude.h"
#include "ui/engine_types.h"

namespace Morvale::Halcyn::Data {
class ConsumableStat;
}

namespace Morvale::Halcyn::Game {
class ShipBlackboard;
class ShipData;
} // namespace Morvale::Halcyn::Game

namespace Morvale::Halcyn::UI {
class HalcynButton;
}

namespace Morvale::Halcyn::Menus {

class MenuState;
class UI_ShipImprovement;
class UI_StarterPackGarageDisplay;

/// The garage's buy button, for the ship looked at. That of a ship that comes with a pack leads to the shop.
class UI_ShipBuy final : public Component {
public:
    static constexpr const char* unlockableShipAnimationName = "UnlockableShip"; ///< a flag
    static constexpr const char* unlockShipAnimationName = "UnlockShip";         ///< a trigger

    Ref<const Game::ShipBlackboard> blackboard;
    Ref<UI::HalcynButton> halcynButton;
    Ref<UI_ShipImprovement> shipImprovement;
    std::vector<Ref<Animator>> animator; ///< of the ships' tiles, in the list's order
    Ref<LocalizedText> shopPackInfos;
    Ref<MenuState> garage;
    std::string buttonLocalizedKey; ///< in place of a price, for a pack's ship
    Ref<UI_StarterPackGarageDisplay> starterPackGarageDisplay;

    void SetBuyButton(int index);
    void ConfirmPurchase(int index, const Game::ShipData& ship, ConsumableStat& currency);
    void StarterPackSpecialeCase(bool active);

    /// Flags the starter pack's ship for as long as it is on offer.
    void CheckUnlockableShip();
    void SetUnlockableShip(int index);
    bool UnlockableShip(const Game::ShipData& ship) const;
    void SetUnlockTrigger(int index);

    void OnActivate() override;
    void OnFrame() override { CheckUnlockableShip(); }

private:
    void Buy(int index);
    void OpenShop();
};

} // namespace Morvale::Halcyn::Menus
