/*
 * Decides on its first frame whether to show the dragging hint, and records it in the profile so
 * that it appears once. The hand is placed on the bonus, and `StartMovingHand` then sends it to
 * the slot along a curve.
 */
#include "menus/bonus_selector/bonus_selector_ftue_hand.h"

#include "data/all_stats.h"
#include "engine/animation/animator.h"
#include "menus/bonus_selector/bonus_slot.h"

namespace Morvale::Halcyn::Menus {

void BonusSelectorFTUEHand::OnFirstFrame() {
    GlobalStats& profile = AllStats::Global();
    // It is shown once, so never where its gesture cannot succeed.
    const bool canFillSlot = targetSlot->BonusIsUnlock() && profile.SoftCurrency >= targetSlot->price;
    // Returning here records nothing, so the hint is still due on a later visit.
    if (profile.FTUE.brandNew() || !canFillSlot || profile.UnlockedThings.IsUnlocked(unlockableName))
        return;
    profile.UnlockedThings.Unlock(unlockableName);
    handTransform->GetObject().SetActive(true);
    handMoveAnimator->SetEnabled(true);
    ReplaceHand();
}

void BonusSelectorFTUEHand::StartMovingHand() {
    // Ends a move still under way, or two routines would place the same hand.
    StopAllRoutines();
    StartRoutine(MoveHand());
}

Routine BonusSelectorFTUEHand::MoveHand() {
    // A move time of 0 skips the loop, so the division below never has a zero divisor.
    for (float elapsed = 0; elapsed < handMoveTime; elapsed += Time::Delta()) {
        SetHandPos(Lerp(bonusTransform->WorldPosition(), slotTransform->WorldPosition(),
                        handMoveCurve.Evaluate(elapsed / handMoveTime)));
        co_await NextFrame{};
    }
    // The last step in the loop falls short of the end: with a time of 1 and frames of 0.3 it
    // stops at 0.9.
    SetHandPos(slotTransform->WorldPosition());
}

void BonusSelectorFTUEHand::Deactivate() {
    handMoveAnimator->SetEnabled(false);
    handTransform->GetObject().SetActive(false);
}

} // namespace Morvale::Halcyn::Menus
