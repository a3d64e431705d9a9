#pragma once

#include "engine/input/input.h"
#include "framework/prelude.h"

namespace Morvale::Halcyn::UI {

/// Stands in for a click on the button of its own object, whenever a click could reach that button.
class Shortcut final : public Component {
public:
    Key key{};
    PadButton padButton{};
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
