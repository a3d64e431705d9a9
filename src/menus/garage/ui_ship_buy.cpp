/*
 * Sets up the buy button for one ship at a time and carries out the purchase. SetBuyButton picks
 * one of three cases: an owned ship hides the button, a pack's ship leads to the shop, and any
 * other ship is sold for its price in hard or soft currency. A click in the last case goes through
 * Buy to ConfirmPurchase, whose two callbacks deal with enough and not enough money. Apart from
 * that, every frame refreshes the flags on the ships' tiles.
 */
#include "menus/garage/ui_ship_buy.h"

#include "data/all_stats.h"
#include "engine/animation/animator.h"
#include "framework/global_constants.h"
#include "framework/localization/localized_text.h"
#include "game/ship/ship_blackboard.h"
#include "menus/garage/ui_ship_improvement.h"
#include "menus/garage/ui_starter_pack_garage_display.h"
#include "menus/states/menu_state.h"
#include "presentation/sound/ui_sound_manager.h"
#include "ui/widgets/halcyn_button.h"

namespace Morvale::Halcyn::Menus {

using namespace Presentation;
using Game::ShipData;
using UI::HalcynButton;

namespace {

bool CostsHard(const ShipData& ship) {
    return ship.priceType == ShipData::PriceType::hard;
}

ConsumableStat& WalletFor(const ShipData& ship) {
    return CostsHard(ship) ? AllStats::Global().HardCurrency : AllStats::Global().SoftCurrency;
}

} // namespace

void UI_ShipBuy::OnActivate() {
    SetBuyButton(blackboard->GetFlownShipIndex());
}

void UI_ShipBuy::SetBuyButton(int index) {
    const ShipData& ship = blackboard->GetShipData(index);
    const bool forSale = !Owns(ship);
    halcynButton->SetVisible(forSale);
    // Each handler holds the index of the ship it was made for, so the previous one has to go
    // first; otherwise a click would also act on the ship looked at before.
    halcynButton->onClick.DisconnectAll();
    // Called before the early return, so that an owned ship drops the pack's text too. For a ship
    // with a price it also switches localization off before the number is set below.
    StarterPackSpecialeCase(forSale && ship.shopPack);
    if (!forSale)
        return;
    if (ship.shopPack) {
        halcynButton->OnClick(*this, &UI_ShipBuy::OpenShop);
        return;
    }
    halcynButton->OnClick(*this, [this, index] { Buy(index); });
    halcynButton->SetIcon(CostsHard(ship) ? HalcynButton::Icon::hard : HalcynButton::Icon::soft);
    halcynButton->SetText(std::to_string(ship.price));
}

void UI_ShipBuy::StarterPackSpecialeCase(bool active) {
    shopPackInfos->GetObject().SetActive(active);
    halcynButton->SetColor(active ? HalcynButton::Color::green : HalcynButton::Color::blue);
    if (active) {
        shopPackInfos->UpdateKey(starterPackGarageDisplay->StarterPackExpired() ? "GARAGE_PACK_OVER"
                                                                                : "GARAGE_PACK_INFOS");
        halcynButton->SetIcon(HalcynButton::Icon::none);
        halcynButton->SetText(buttonLocalizedKey);
    }
    halcynButton->SetLocalized(active);
}

void UI_ShipBuy::OpenShop() {
    garage->OpenShop();
    UI_SoundManager::PlaySound(SoundEventType::button_major);
}

void UI_ShipBuy::Buy(int index) {
    const ShipData& ship = blackboard->GetShipData(index);
    ConfirmPurchase(index, ship, WalletFor(ship));
    shipImprovement->UpdateImprovement(index);
    InvokeUnmanaged(Event::OnButtonClicked);
}

void UI_ShipBuy::ConfirmPurchase(int index, const ShipData& ship, ConsumableStat& currency) {
    // Both callbacks capture the arguments by reference, so they are valid only until this method
    // returns.
    const auto onEnough = [&] {
        halcynButton->SetVisible(false);
        AllStats::Global().SelectedShipName = ship.objectName;
        InvokeUnmanaged(Event::OnShipBought, ship);
        SetUnlockTrigger(index);
    };
    const auto onNotEnough = [&] {
        InvokeUnmanaged(CostsHard(ship) ? Event::OnFailToSpendHard : Event::OnFailToSpendSoft, false);
        UI_SoundManager::PlaySound(SoundEventType::button_major);
    };
    AllStats::Global().UnlockedShip.BuyShip(ship.objectName, ship.price, currency, onEnough, onNotEnough);
}

void UI_ShipBuy::CheckUnlockableShip() {
    // One index serves both the tiles and the blackboard's ships, so the animators must be in the
    // blackboard's order.
    for (int index = 0; index < std::ssize(animator); ++index) {
        const ShipData& ship = blackboard->GetShipData(index);
        // Tested again every frame, so the flag drops without an event once the ship is owned or
        // the offer has run out. The other ships' flags are held at false.
        if (ship.objectName != GlobalConstants::STARTER_PACK_SHIP || Owns(ship) ||
            starterPackGarageDisplay->StarterPackExpired())
            animator[index]->SetFlag(unlockableShipAnimationName, false);
        else
            SetUnlockableShip(index);
    }
}

void UI_ShipBuy::SetUnlockableShip(int index) {
    animator.at(index)->SetFlag(unlockableShipAnimationName, UnlockableShip(blackboard->GetShipData(index)));
}

bool UI_ShipBuy::UnlockableShip(const ShipData& ship) const {
    // A pack's ship passes whatever the wallet holds. Any other needs at least its price: with a
    // price of 500, a balance of 500 passes and 499 does not.
    return ship.shopPack || WalletFor(ship) >= ship.price;
}

void UI_ShipBuy::SetUnlockTrigger(int index) {
    animator.at(index)->SetTrigger(unlockShipAnimationName);
}

} // namespace Morvale::Halcyn::Menus
