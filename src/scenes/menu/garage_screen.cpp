#include "scenes/menu/menu_scene.h"

#include "menus/states/garage.h"
#include "menus/widgets/main_menu_common.h"
#include "scenes/theme/theme.h"

namespace Morvale::Halcyn::Scenes {

using namespace Theme;
using namespace Menus;

void BuildGarageScreen(MenuScene& menu) {
    auto& screen = AddScreenContent(menu, UI::MenuTransitions::Menu::Garage, "GarageMenu");
    screen.Add<Garage>().ftueHighlightToUnlock = "garageVisited";
    Header(screen, "MAIN_MENU_GARAGE").OnClick(menu.navigation, &MainMenuCommon::OnClickBackToMain);
}

} // namespace Morvale::Halcyn::Scenes
