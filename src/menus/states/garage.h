/*
 * A menu screen that adds only its own context to MenuState.
 */
#pragma once

#include "menus/states/menu_state.h"

namespace Morvale::Halcyn::Menus {

class Garage final : public MenuState {
    MenuContext GetFTUEContext() const override { return MenuContext::Garage; }
};

} // namespace Morvale::Halcyn::Menus
