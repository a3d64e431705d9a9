/*
 * Fires one slot's bonus on the bus and restarts the button's animation. It does so only while the
 * slot's timer is waiting and no crash or dead zone has come since the last revival.
 */
#include "game/bonuses/bonus_activator.h"

#include "engine/animation/clip_player.h"
#include "framework/events/halcyn_object_extensions.h"

namespace Morvale::Halcyn::Game {

void BonusActivator::OnWake() {
    Subscribe(*this, Event::OnCrash, [this] { canBeActivated = false; });
    Subscribe(*this, Event::OnDeadZone, [this] { canBeActivated = false; });
    Subscribe(*this, Event::OnRevive, [this] { canBeActivated = true; });
}

void BonusActivator::Activate(BonusType type) {
    bonusType = type;
    bonusTimer->SetBonus(type);
}

void BonusActivator::ActivateBonus() {
    if (!canBeActivated || bonusTimer->State() != BonusTimer::eState::Waiting)
        return;
    // BonusTimer subscribes to this event and leaves Waiting on it, which blocks a second press.
    InvokeUnmanaged(Event::OnBonusActivated, bonusType);
    anim->Restart();
}

} // namespace Morvale::Halcyn::Game
