#pragma once

#include "menus/states/menu_state.h"

namespace Morvale::Halcyn::Menus {

class MainMenu final : public MenuState {
    MenuContext GetFTUEContext() const override { return MenuContext::MainMenu; }
};

} // namespace Morvale::Halcyn::Menus
