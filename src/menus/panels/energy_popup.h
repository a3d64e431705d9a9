#pragma once

#include "data/all_stats.h"
#include "ui/panels/floating_panel.h"

namespace Morvale::Halcyn::Menus {

/// Explains what energy is for and how it comes back.
class EnergyPopup final : public UI::FloatingPanel {
public:
    Ref<Object> notEnoughEnergyInfo;

private:
    void OnStateEnter() override {
        FloatingPanel::OnStateEnter();
        notEnoughEnergyInfo->SetActive(AllStats::Global().Energy == 0);
    }
};

} // namespace Morvale::Halcyn::Menus
