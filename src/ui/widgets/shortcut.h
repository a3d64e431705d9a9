#pragma once

#include "engine/input/input.h"
#include "framework/prelude.h"

namespace Morvale::Halcyn::UI {

/// Stands in for a click on the button of its own object, whenever a click could reach that button, and shows the hint
/// for whichever of the keyboard and a controller the player holds.
class Shortcut final : public Component {
public:
    Key key{};
    PadButton padButton{};
    Ref<Object> keyHint;
    Ref<Object> padHint;
    /// Real seconds for which the key must have been left alone since the button appeared, so that a player who is
    /// still hammering it for something else presses nothing.
    float quietTime = 0;
    Signal<> onPressed;

    void OnActivate() override { quietFor = 0; }
    void OnFrame() override;

private:
    float quietFor = 0;
};

} // namespace Morvale::Halcyn::UI
