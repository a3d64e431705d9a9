#pragma once

namespace Morvale::Halcyn::Menus {

/// The full screens of the menu.
enum class MenuContext { MainMenu, Garage, Bonus };

} // namespace Morvale::Halcyn::Menus
