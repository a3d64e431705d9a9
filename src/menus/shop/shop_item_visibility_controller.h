#pragma once

#include "framework/prelude.h"
#include "menus/shop/countdown.h"

namespace Morvale::Halcyn::Menus {

class HalcynShopItem;

/// Counts down the timed offers of a panel, and takes away those that are over and the one-time items that are owned.
class ShopItemVisibilityController final : public Component {
public:
    struct ActivableItem {
        Ref<Object> shopItemContainer;
        Ref<HalcynShopItem> shopItem;
        std::string consumableProductID; ///< the inventory's one-time key

        /// True when it did, and the entry is done with.
        bool HideIfOwned() const;
    };
    struct TimeLimitedShopItem : ActivableItem {
        bool isUnique = false;
    };
    using UniqueItems = ActivableItem;

    std::vector<TimeLimitedShopItem> timeLimitedItems;
    std::vector<UniqueItems> uniqueItems;
    Ref<Object> shelf;                     ///< optional: holds the containers, and is hidden with the last of them
    std::string localizedRemainingTimeKey; ///< gets the time as {0}

    void DefineLocalizedStrings();
    void CheckTimeLimitedItems();
    void CheckUniqueItems();

    void OnWake() override { DefineLocalizedStrings(); }
    void OnFirstFrame() override;
    /// Late, so that a panel is never drawn with an offer that is over.
    void OnLateFrame() override;

private:
    void ShowRemainingTime(const TimeLimitedShopItem& entry) const;

    Countdown::Separators separators;
};

} // namespace Morvale::Halcyn::Menus
