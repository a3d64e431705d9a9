/*
 * Keeps the row of ships in step with the profile and turns clicks into looking at a ship or
 * selecting it. FollowProfile is the full refresh, run when a profile loads and when the number of
 * owned ships changes: it sets the locks and click handlers, marks the flown ship and looks at the
 * one to show. LookShip hands one index to the buy button, the improvements, the name, the viewer
 * and the listeners of onLook, so that they agree on the ship. Looking works for a locked ship,
 * while SelectShip turns it down.
 */
#include "menus/garage/ui_ship_selector_garage.h"

#include "data/all_stats.h"
#include "engine/canvas/control.h"
#include "engine/canvas/rich_text.h"
#include "game/ship/ship_blackboard.h"
#include "menus/garage/garage_viewer.h"
#include "menus/garage/ui_ship_buy.h"
#include "menus/garage/ui_ship_buy_button.h"
#include "menus/garage/ui_ship_improvement.h"
#include "presentation/sound/ui_sound_manager.h"

namespace Morvale::Halcyn::Menus {

using namespace Presentation;

void UI_ShipSelectorGarage::OnActivate() {
    GarageViewer::Instance()->StopRotation();
    // Now, and whenever the server's copy replaces the profile.
    AllStats::AddActionOnLoad(*this, [this] { FollowProfile(shipBlackboard->GetFlownShipIndex()); });
}

void UI_ShipSelectorGarage::OnDeactivate() {
    AllStats::RemoveActionOnLoad(*this);
}

// Keeps the ship on show when the row is refreshed, where a profile load goes back to the flown
// one.
void UI_ShipSelectorGarage::OnFrame() {
    // A ship was bought, here or in the shop.
    if (shipsOwned != AllStats::Global().UnlockedShip.ShipCount())
        FollowProfile(GarageViewer::Instance()->ShipIndex());
}

void UI_ShipSelectorGarage::FollowProfile(int shownIndex) {
    // Stored here so that OnFrame sees equal counts afterwards and does not refresh again on every
    // frame.
    shipsOwned = AllStats::Global().UnlockedShip.ShipCount();
    SetAllLock();
    SetActiveFeedbackSelector(shipBlackboard->GetFlownShipIndex());
    LookShip(shownIndex);
}

void UI_ShipSelectorGarage::SetAllLock() {
    for (int index = 0; index < content->ChildCount(); ++index) {
        SetLockIndex(index);
        SetLookShipButton(index);
    }
}

void UI_ShipSelectorGarage::SetLockIndex(int index) {
    SetLockShip(content->Child(index).Find<UI_ShipBuyButton>(), index, Owns(shipBlackboard->GetShipData(index)));
}

// A null tile is skipped, so a child of the row may do without a lock.
void UI_ShipSelectorGarage::SetLockShip(UI_ShipBuyButton* tile, int index, bool unlocked) {
    if (!tile)
        return;
    // This runs again at each refresh, so the earlier handler is removed first; otherwise one
    // click would look at the ship several times.
    tile->button->onClick.Disconnect(*this);
    if (!unlocked)
        tile->button->OnClick(*this, [this, index] { LookShip(index); });
    tile->SetButtonUnlocked(unlocked);
}

void UI_ShipSelectorGarage::SetLookShipButton(int index) {
    auto& button = content->Child(index).Get<Button>();
    button.onClick.Disconnect(*this);
    button.OnClick(*this, [this, index] {
        LookShip(index);
        SelectShip(index);
        // Asked at the click and not captured, so the sound fits a ship that was bought after the
        // handler was made.
        const bool owned = Owns(shipBlackboard->GetShipData(index));
        UI_SoundManager::PlaySound(owned ? SoundEventType::button_minor : SoundEventType::button_locked);
    });
}

void UI_ShipSelectorGarage::LookShip(int index) {
    shipBuy->SetBuyButton(index);
    shipImprovement->UpdateImprovement(index);
    shipName->SetText(shipBlackboard->GetShipData(index).objectName);
    GarageViewer::Instance()->LookAtShip(index);
    onLook(index);
}

void UI_ShipSelectorGarage::SelectShip(int index) {
    const Game::ShipData& ship = shipBlackboard->GetShipData(index);
    if (!Owns(ship))
        return;
    AllStats::Global().SelectedShipName = ship.objectName;
    SetActiveFeedbackSelector(index);
}

void UI_ShipSelectorGarage::SetActiveFeedbackSelector(int index) {
    for (int ship = 0; ship < std::ssize(selectedFeedbacks); ++ship)
        selectedFeedbacks[ship]->SetVisible(ship == index);
}

} // namespace Morvale::Halcyn::Menus
