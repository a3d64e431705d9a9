#pragma once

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

} // namespace Morvale::Halcyn::Game
