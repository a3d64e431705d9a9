#pragma once

#include "menus/shop/halcyn_shop_item_data.h"

namespace Morvale::Halcyn::Menus {

/// Everything on sale, in the shop's order.
class ShopCatalogue {
public:
    using Items = std::vector<Ref<const HalcynShopItemData>>;

    static ShopCatalogue& Shipped();
    static ShopCatalogue Read(const AssetNode& node);

    /// The items that give soft, hard or energy.
    Items ItemsGiving(HalcynShopItemData::Currency currency) const;
    /// The first of that content; it throws when there is none.
    HalcynShopItemData& ItemOf(HalcynShopItemData::ContentType content);

    std::vector<HalcynShopItemData> items;
};

} // namespace Morvale::Halcyn::Menus
