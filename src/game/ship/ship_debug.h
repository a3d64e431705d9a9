#pragma once

#include "framework/prelude.h"

namespace Engine {
class Toggle;
}

namespace Morvale::Halcyn::Game {

/// The four stat-preset buttons of a debug panel.
class DebugShip : public Component {
public:
    void OnEasyButton();
    void OnNormalButton();
    void OnHardButton();
    void OnExtremeButton();

    void OnFirstFrame() override;
};

/// Links a debug panel's switch to god mode.
class GodModeToggle : public Component {
public:
    Ref<Toggle> actualToggle;

    void ToggleGodMode(bool active);

    void OnFirstFrame() override;
};

} // namespace Morvale::Halcyn::Game
