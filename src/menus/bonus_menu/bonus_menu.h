#pragma once

#include "menus/states/menu_state.h"

namespace Morvale::Halcyn::Menus {

/// The screen on which the bonuses are looked at and upgraded.
class BonusMenu final : public MenuState {
public:
    BonusMenu() { DeclareTriggers({"OpenBonusDescription"}); }

    void OpenBonusDescription() { Open("OpenBonusDescription"); }

private:
    MenuContext GetFTUEContext() const override { return MenuContext::Bonus; }

    void OnStateEnter() override;
};

} // namespace Morvale::Halcyn::Menus
