#pragma once

#include "ui/panels/floating_panel.h"

namespace Morvale::Halcyn::Menus {

/// Shows how to steer.
class AnalogControlsDemo : public UI::FloatingPanel {
public:
    float autoCloseTime = 0; ///< wall-clock seconds; at 0 or less it waits for the player

private:
    void OnStateEnter() override;
    void OnStateExit() override;

    std::function<void()> eventAbort;
};

class GyroControlsDemo final : public AnalogControlsDemo {};

} // namespace Morvale::Halcyn::Menus
