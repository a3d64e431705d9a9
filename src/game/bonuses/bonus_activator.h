#pragma once

#include "engine/input/input.h"
#include "game/bonuses/bonus_timer.h"

namespace Morvale::Halcyn::Game {

/// The button of one bonus slot.
class BonusActivator final : public Component {
public:
    Ref<BonusTimer> bonusTimer;
    Ref<ClipPlayer> anim;

    BonusType Type() const { return bonusType; }
    /// Gives the slot its bonus.
    void Activate(BonusType type);
    /// Fires it, unless it is in use or cooling down, or the ship is lost.
    void ActivateBonus();

    void OnWake() override;

private:
    BonusType bonusType = BonusType::Soft;
    bool canBeActivated = true;
};

/// Presses a slot's button with a key or a controller's button, and shows the hint for whichever the player holds.
class BonusShortcut final : public Component {
public:
    Ref<BonusActivator> activator;
    Key key{};
    PadButton padButton{};
    Ref<Object> keyHint;
    Ref<Object> padHint;

    void OnFrame() override;
};

} // namespace Morvale::Halcyn::Game
