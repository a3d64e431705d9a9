#pragma once

#include "menus/states/menu_state.h"

namespace Morvale::Halcyn::Menus {

/// The screen on which the bonuses are looked at and upgraded.
class BonusMenu final : public MenuState {
public:
    BonusMenu() { DeclareTriggers({"OpenBonusDescription"}); }

    void OpenBonusDescription() { DoTrigger("OpenBonusDescription"); }

private:
    FTUEInfoPanel::MenuContext GetFTUEContext() const override { return FTUEInfoPanel::MenuContext::Bonus; }

    void OnStateEnter() override;
    void OnStateUpdate() override;
};

} // namespace Morvale::Halcyn::Menus
