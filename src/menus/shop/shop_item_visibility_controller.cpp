/*
 * Each late frame drops the owned entries from both lists, refreshes the countdown of the timed
 * offers that remain, and then works out whether the shelf shows. The shelf comes last because the
 * passes before it switch containers on and off. A dropped entry is not checked again, so its
 * container stays as HideIfOwned left it.
 */
#include "menus/shop/shop_item_visibility_controller.h"

#include "data/all_stats.h"
#include "framework/events/halcyn_object_extensions.h"
#include "framework/localization/localization_manager.h"
#include "menus/shop/halcyn_shop_item.h"

namespace Morvale::Halcyn::Menus {

bool ShopItemVisibilityController::ActivableItem::HideIfOwned() const {
    const bool owned = AllStats::Inventory().HasNonConsumable(consumableProductID);
    if (owned)
        shopItemContainer->SetActive(false);
    return owned;
}

void ShopItemVisibilityController::DefineLocalizedStrings() {
    separators = Countdown::Separators::Localized();
}

void ShopItemVisibilityController::CheckTimeLimitedItems() {
    // Erasing has to come before the loop: ShowRemainingTime sets a container active while time
    // remains, which would undo the hiding of an owned offer.
    std::erase_if(timeLimitedItems, [](const auto& entry) { return entry.isUnique && entry.HideIfOwned(); });
    for (const TimeLimitedShopItem& entry : timeLimitedItems)
        if (entry.shopItem->Valid())
            ShowRemainingTime(entry);
}

void ShopItemVisibilityController::ShowRemainingTime(const TimeLimitedShopItem& entry) const {
    const int secondsRemaining = entry.shopItem->currentItemData().SecondsRemaining();
    // An offer still shows at 0 seconds and goes at -1, the same border that Expired uses.
    entry.shopItemContainer->SetActive(secondsRemaining >= 0);
    entry.shopItem->SetTexts({}, Localize(localizedRemainingTimeKey, separators.Format(secondsRemaining, true)));
}

void ShopItemVisibilityController::CheckUniqueItems() {
    std::erase_if(uniqueItems, [](const UniqueItems& entry) { return entry.HideIfOwned(); });
}

void ShopItemVisibilityController::OnFirstFrame() {
    Subscribe(*this, Event::OnLanguageChanged, &ShopItemVisibilityController::DefineLocalizedStrings);
}

void ShopItemVisibilityController::OnLateFrame() {
    CheckTimeLimitedItems();
    CheckUniqueItems();
    if (shelf)
        shelf->SetActive(std::ranges::any_of(shelf->Children(), &Object::ActiveSelf));
}

} // namespace Morvale::Halcyn::Menus
