#pragma once

#include "engine/input/input.h"
#include "framework/prelude.h"

namespace Morvale::Halcyn::UI {

/// Every key of the game that stands for something on the screen goes through one of these: a key press reaches the
/// topmost screen only, as a click would. It stands in for a click on the button of its own object, or, on an object
/// that is no button (a panel), for a key that this screen takes.
///
/// A press counts only where a click could reach the object at the start of the frame in which the press began, before
/// anything of that frame has run. What it then opens or uncovers, in that frame or later, does not see that press, and
/// nor does a key that is held down into a screen.
class Shortcut final : public Component {
public:
    std::vector<Key> keys;
    std::vector<PadButton> padButtons;
    /// Real seconds for which its keys must have been left alone, since it appeared and since they were last down
    /// wherever their press went, so that a player who is still hammering or holding them for something else presses
    /// nothing. Only for a press that spends something; 0 takes every press.
    float quietTime = 0;
    Signal<> onPressed;

    void OnWake() override;
    void OnActivate() override;
    void OnFrame() override;

    /// For the frame's first step.
    void Aim();

private:
    bool KeyWentDown() const;
    bool KeyHeld() const;

    float quietFor = 0;
    std::int64_t shownFrame = 0; ///< a press in the frame in which it appears came before anyone could see it
    bool aimed = false;          ///< a press began this frame where a click could reach it
};

} // namespace Morvale::Halcyn::UI
