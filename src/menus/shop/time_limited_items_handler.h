#pragma once

#include "menus/shop/halcyn_shop_item_data.h"

namespace Morvale::Halcyn::Menus {

/// Replaces the notifications that announce the end of the timed offers, whose clocks it thereby starts.
class TimeLimitedItemsHandler final : public Component {
public:
    std::vector<Ref<const HalcynShopItemData>> timeLimitedItems;

    void OnFirstFrame() override;
};

} // namespace Morvale::Halcyn::Menus
