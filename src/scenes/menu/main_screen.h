#pragma once

#include "scenes/menu/menu_scene.h"

namespace Morvale::Halcyn::Menus {
class MainMenu;
class UI_DifficultySelector;
} // namespace Morvale::Halcyn::Menus

namespace Morvale::Halcyn::Scenes {

// The parts of the main screen. Each adds itself to one of its two columns.

inline constexpr float sideColumnWidth = 400;

/// The current challenge or, for a locked difficulty, the way to its unlock.
void AddChallengeBoard(Object& column, Menus::MainMenu& state);
void AddSmallLeaderboard(Object& column, Menus::MainMenu& state);
Menus::UI_DifficultySelector& AddDifficultySelector(Object& column);
/// Return and a controller's A press it too.
void AddPlayButton(Object& column, Menus::MainMenuCommon& navigation);

} // namespace Morvale::Halcyn::Scenes
