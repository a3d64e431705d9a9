#include "scenes/menu/menu_scene.h"

#include "menus/states/main_menu.h"
#include "menus/widgets/main_menu_common.h"
#include "scenes/theme/theme.h"

namespace Morvale::Halcyn::Scenes {

using namespace Theme;
using namespace Menus;

void BuildMainScreen(MenuScene& menu) {
    auto& screen = AddScreenContent(menu, UI::MenuTransitions::Menu::Main, "Home");
    auto& state = screen.Add<MainMenu>();
    auto& navigation = menu.navigation;
    auto& row = Row(screen, "Tiles").Dock(Anchor::bottom, 160);
    TileButton(row, "Play", "MAIN_MENU_PLAY", "play").OnClick(navigation, &MainMenuCommon::OnClickStartGame);
    TileButton(row, "Garage", "MAIN_MENU_GARAGE", "play").OnClick(navigation, [&navigation] {
        navigation.OnClickGarage(false);
    });
    TileButton(row, "Bonuses", "MAIN_MENU_BONUSES", "play").OnClick(state, [&state] { state.OpenBonusMenu(false); });
    TileButton(row, "Shop", "MAIN_MENU_SHOP", "play").OnClick(navigation, &MainMenuCommon::OnClickShop);
}

} // namespace Morvale::Halcyn::Scenes
