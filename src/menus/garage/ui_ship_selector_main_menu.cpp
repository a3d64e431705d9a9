/*
 * Steps the viewer through the owned ships and shows the flown ship's name, with the arrows hidden
 * unless there are at least two ships to choose from. Name and arrows are read again every frame,
 * so a change of profile needs no event here.
 */
#include "menus/garage/ui_ship_selector_main_menu.h"

#include "data/all_stats.h"
#include "engine/canvas/rich_text.h"
#include "game/ship/ship_blackboard.h"
#include "menus/garage/garage_viewer.h"
#include "presentation/sound/ui_sound_manager.h"

namespace Morvale::Halcyn::Menus {

using namespace Presentation;

void UI_ShipSelectorMainMenu::OnSelectShip(bool next) {
    GarageViewer& viewer = *GarageViewer::Instance();
    next ? viewer.NextUnlockShip() : viewer.PreviousUnlockShip();
    UI_SoundManager::PlaySound(SoundEventType::woosh_ship);
    // Comes after the step, which may change the flown ship.
    SetShipName();
}

void UI_ShipSelectorMainMenu::SetShipName() {
    shipName->SetText(Game::ShipBlackboard::Shipped().GetFlownShipData().objectName);
}

void UI_ShipSelectorMainMenu::CheckButtonIsActive() {
    const bool hasChoice = AllStats::Global().UnlockedShip.ShipCount() > 1;
    leftSwapButton->SetActive(hasChoice);
    rightSwapButton->SetActive(hasChoice);
}

void UI_ShipSelectorMainMenu::OnActivate() {
    OnFrame();
    // Without a viewer only the arrows and the name are set.
    if (const auto viewer = GarageViewer::Instance()) {
        viewer->StopRotation();
        // The back key leaves the garage without an event, perhaps while it shows a ship that is not owned.
        viewer->ResetMainMenuPosition();
    }
}

void UI_ShipSelectorMainMenu::OnFrame() {
    CheckButtonIsActive();
    SetShipName();
}

} // namespace Morvale::Halcyn::Menus
