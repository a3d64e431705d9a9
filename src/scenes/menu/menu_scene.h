#pragma once

#include "engine/scene/scene.h"
#include "scenes/looks/menu_backdrop.h"
#include "ui/panels/menu_transitions.h"

namespace Morvale::Halcyn::Menus {
class MainMenuCommon;
class MenuState;
class UI_DifficultySelector;
} // namespace Morvale::Halcyn::Menus

namespace Morvale::Halcyn::Scenes {

/// What the parts of the menu scene share.
struct MenuScene {
    Scene& scene;
    MenuBackdrop backdrop;
    Menus::MainMenuCommon& navigation;
    Ref<Menus::UI_DifficultySelector> difficultySelector{}; ///< set by the main screen
};

void BuildMenuScene(Scene& scene);

/// The object for a full screen's `MenuState` and its contents. It is inactive until the screen begins to slide in.
LayoutRect& AddScreenContent(MenuScene& menu, UI::MenuTransitions::Menu screen, std::string name);

/// A button named "Help", which explains that screen.
void AddHelpButton(Object& bar, Menus::MenuState& screen);

// Its parts, one a file.

void BuildPopups(MenuScene& menu);
void BuildCurrencyPanels(MenuScene& menu);
void BuildPlayerPanel(MenuScene& menu);
void BuildLeaderboardPanel(MenuScene& menu);
void BuildCreditsPanel(MenuScene& menu);
void BuildDebugPanel(MenuScene& menu);
void BuildMainScreen(MenuScene& menu);
void BuildGarageScreen(MenuScene& menu);
void BuildBonusScreen(MenuScene& menu);
void BuildShopPanel(MenuScene& menu);

} // namespace Morvale::Halcyn::Scenes
