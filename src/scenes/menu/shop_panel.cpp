/*
 * Opens the shop as a modal of width `shopPanelWidth`, passing zero for the height so that the
 * shelves decide it.
 */
#include "scenes/menu/menu_scene.h"

#include "menus/panels/shop_panel.h"
#include "scenes/menu/shop_cards.h"
#include "scenes/theme/theme.h"

namespace Morvale::Halcyn::Scenes {

void BuildShopPanel(MenuScene& menu) {
    auto panel =
        Theme::Modal<Menus::ShopPanel>(menu.scene, "ShopPanel", "MAIN_MENU_SHOP", {.size = {shopPanelWidth, 0}});
    AddShopShelves(panel.body);
}

} // namespace Morvale::Halcyn::Scenes
