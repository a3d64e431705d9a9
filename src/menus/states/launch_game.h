#pragma once

#include "framework/states/state.h"

namespace Morvale::Halcyn::Menus {

/// The menu scene's way out.
class LaunchGame final : public State {
public:
    LaunchGame() { DeclareTriggers({"Game"}); }

    void Game() { DoTrigger("Game"); }

private:
    void OnStateEnter() override { Game(); }
};

} // namespace Morvale::Halcyn::Menus
