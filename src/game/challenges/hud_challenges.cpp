/*
 * Turns the countdown, the stages and the player's lock option into one animator flag that shows
 * or hides the objectives. What the run asks for is kept in shouldBeVisible, so the option can be
 * laid over it and taken off again.
 */
#include "game/challenges/hud_challenges.h"

#include "data/all_stats.h"
#include "engine/animation/animator.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/tutorial/tutorial.h"

namespace Morvale::Halcyn::Game {

bool HUDChallenges::keepObjectivesOn() {
    return AllStats::Global().ObjectivesLocked;
}

const std::string& HUDChallenges::AppearParam() const {
    return Tutorial::Active() ? appearBoolTutoParam : appearBoolParam;
}

float HUDChallenges::predelay() const {
    return Tutorial::Active() ? tutorial->animationPredelay : 0;
}

void HUDChallenges::OnWake() {
    animator = GetObject().Get<Animator>();
}

void HUDChallenges::OnFirstFrame() {
    Subscribe(*this, Event::OnCountdownStart, [this] { SetObjectivesVisible(false, false, true); });
    Subscribe(*this, Event::OnPlayerStage, [this](bool begins) { SetObjectivesVisible(!begins, false, true); });
    Subscribe(*this, Event::OnLockObjectives, &HUDChallenges::OnLockObjectives);
    OnLockObjectives(keepObjectivesOn());
}

// While the run itself wants the objectives shown, the option changes nothing. To hide them on
// unlocking, the saved option must already be off when the event comes.
void HUDChallenges::OnLockObjectives(bool locked) {
    if (!shouldBeVisible)
        SetObjectivesVisible(locked, false, false);
}

void HUDChallenges::SetObjectivesVisible(bool visible, bool usePredelay, bool recordChange) {
    // Recorded even when the lock then refuses to hide, so that a later unlock knows to do it.
    if (recordChange)
        shouldBeVisible = visible;
    if (!visible && keepObjectivesOn())
        return;

    const auto apply = [this, visible] { animator->SetFlag(AppearParam(), visible); };
    if (usePredelay && predelay() > 0)
        StartGameEvent(*this, apply, predelay());
    else
        apply();
}

} // namespace Morvale::Halcyn::Game
