#pragma once

#include "menus/shop/halcyn_shop_item_data.h"

namespace Morvale::Halcyn::Data {
class ConsumableStat;
}

namespace Morvale::Halcyn::Menus::Purchase {

ConsumableStat& Wallet(HalcynShopItemData::Currency currency);

/// Takes the price and gives the content, or does neither: when the player cannot pay, the offer is over, a one-time
/// item is owned already or the game has no such content.
bool Buy(const HalcynShopItemData& item);

} // namespace Morvale::Halcyn::Menus::Purchase
