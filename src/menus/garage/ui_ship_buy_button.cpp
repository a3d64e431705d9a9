/*
 * Shows the lock, the price tag and the locked material until the ship is owned, then puts back a
 * default material.
 */
#include "menus/garage/ui_ship_buy_button.h"

#include "engine/canvas/control.h"

namespace Morvale::Halcyn::Menus {

void UI_ShipBuyButton::SetButtonUnlocked(bool unlocked) {
    button->SetVisible(!unlocked);
    if (priceTag)
        priceTag->SetActive(!unlocked);
    shipPreview->material = unlocked ? ImageMaterial() : lockedMaterial;
}

} // namespace Morvale::Halcyn::Menus
