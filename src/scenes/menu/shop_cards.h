#pragma once

#include "menus/shop/energy_refill_item_handler.h"
#include "menus/shop/halcyn_shop_item.h"
#include "menus/shop/shop_catalogue.h"

namespace Engine {
class Scene;
}

namespace Morvale::Halcyn::Scenes {

/// Of a card in the vertical layout. Four of them, the most that one currency has, need a panel 860 wide.
inline constexpr Vec2 shopCardSize{188, 252};
inline constexpr float shopPanelWidth = 1160;

/// A template: makes the object a `HalcynShopItem` that waits for `Init`. That names the object after the product; its
/// button is "Buy".
void ShopCard(Object& card);

/// Disabled, and without a card.
Menus::EnergyRefillItemHandler& AddRefillHandler(Object& object);

/// The whole shop, in the column of a panel that is `shopPanelWidth` wide and as high as its body.
void AddShopShelves(Object& body);
/// A row of the four energy items, in a column.
void AddEnergyCards(Object& body);

/// Schedules the notifications of the timed offers whenever the scene starts.
void AddOfferNotifications(Scene& scene);

} // namespace Morvale::Halcyn::Scenes
