#pragma once

#include "scenes/menu/menu_scene.h"

namespace Morvale::Halcyn::Scenes {

/// The 3-D ships on their stands, behind every screen.
void BuildShipCarousel(MenuScene& menu);

/// The middle of a screen, behind all else on it: dragging there spins the ship.
LayoutRect& AddShipDragArea(Object& screen);
/// The same with the ship's name and the arrows that change it, for the main screen.
void AddShipSelector(Object& screen);

} // namespace Morvale::Halcyn::Scenes
