#include "game/bonuses/bonus_activator.h"

#include "data/all_stats.h"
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
    // Unlike the pointer, a key reaches the button during a pause.
    if (!canBeActivated || !AllStats::Temporary().GameActive || bonusTimer->State() != BonusTimer::eState::Waiting)
        return;
    InvokeUnmanaged(Event::OnBonusActivated, bonusType);
    anim->Restart();
}

void BonusShortcut::OnFrame() {
    const bool hasPad = Input::ControllerCount() > 0;
    keyHint->SetActive(!hasPad);
    padHint->SetActive(hasPad);
    if (Input::Pressed(key) || Input::Pressed(padButton))
        activator->ActivateBonus();
}

} // namespace Morvale::Halcyn::Game
