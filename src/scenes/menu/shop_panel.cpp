#include "scenes/menu/menu_scene.h"

#include "menus/panels/shop_panel.h"
#include "scenes/theme/theme.h"

namespace Morvale::Halcyn::Scenes {

void BuildShopPanel(MenuScene& menu) {
    Theme::Modal<Menus::ShopPanel>(menu.scene, "ShopPanel", "MAIN_MENU_SHOP",
                                   {.size = {1100, Theme::Size::tallestPanel}});
}

} // namespace Morvale::Halcyn::Scenes
