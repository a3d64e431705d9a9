/*
 * Sets the refill button anew on each late frame from the price, the wallet and the energy,
 * overriding what the card has set.
 */
#include "menus/shop/energy_refill_item_handler.h"

#include "data/all_stats.h"
#include "menus/shop/halcyn_shop_item.h"
#include "menus/shop/purchase.h"
#include "ui/widgets/halcyn_button.h"

namespace Morvale::Halcyn::Menus {

void EnergyRefillItemHandler::UpdateButton() {
    if (!energyRefillItem)
        return;
    const int price = energyRefillItemData->price();
    const bool affordable = Purchase::Wallet(energyRefillItemData->currency) >= price;
    // Energy above the maximum counts as full too.
    const bool full = AllStats::Global().Energy >= AllStats::Global().EnergyMax.Value();
    enabledAspect.text = std::to_string(price);

    // The disabled look needs both a full tank and enough money. A player who cannot pay sees the
    // price on a button that does not respond.
    const EnergyRefillButtonAspect& aspect = full && affordable ? disabledAspect : enabledAspect;
    UI::HalcynButton& button = energyRefillItem->Button();
    button.SetInteractable(aspect.interactable && affordable);
    button.SetLocalized(false);
    button.SetText(aspect.text);
    button.SetLocalized(aspect.localized);
    button.SetIcon(aspect.normalIcon, aspect.pressedIcon);
}

} // namespace Morvale::Halcyn::Menus
