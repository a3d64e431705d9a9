/*
 * Follows the tutorial's signals and the challenge events to keep the HUD on the current stage. A
 * new or repeated stage refreshes the objective and its demonstration; a completed challenge hides
 * the demonstration until the next stage lifts that block.
 */
#include "game/tutorial/hud_tutorial.h"

#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/challenges/hud_challenges.h"
#include "game/challenges/ui_challenge_objective_list.h"

namespace Morvale::Halcyn::Game {

void HUD_Tutorial::OnAwake() {
    tutorial->OnForceAnalog.Connect(*this, &HUD_Tutorial::ShowTutoAnim);
    tutorial->OnTutorialEnd.Connect(*this, &HUD_Tutorial::OnTutorialEnd);
    HUDTutorialAnimator->SetEnabled(true);
    objectivesBackground->SetSizeDelta(objectivesBackgroundSizeDelta);
    objectivesBackground->SetAnchoredPosition(objectivesBackgroundAnchoredPosition);
}

void HUD_Tutorial::OnFirstFrame() {
    // Asked again, since the tutorial may have ended between waking and the first frame.
    if (!Tutorial::Active())
        return;
    Subscribe(*this, Event::OnChallengeCompleted, [this] {
        praised = true;
        SetTutoAnimVisible(false);
    });
    Subscribe(*this, Event::OnTutorialStageProgress, [this] {
        // This only lifts the block: the group's alpha changes at the next call of
        // `SetTutoAnimVisible`.
        praised = false;
        OnStage();
    });
    tutorial->OnRepeatStage.Connect(*this, &HUD_Tutorial::OnStage);
    missionFeedbackRectTransform->SetAnchoredPosition(Vec2(tutorialAnchoredPosition));
    ShowTutoAnim();
}

void HUD_Tutorial::OnStage() {
    objectivesList->UpdateDisplayedChallenge();
    challengeAnimator->SetTrigger(refreshChallengeTrigger);
    ShowTutoAnim();
    if (const auto* stage = tutorial->CurrentStage(); stage && stage->spawnSoft)
        HUDTutorialAnimator->SetTrigger(showSoftTrigger);
}

void HUD_Tutorial::ShowTutoAnim() {
    // Outside the stages there is no current one, and the last demonstration stays as it was.
    if (const auto* stage = tutorial->CurrentStage())
        ShowAnimation(stage->controlDemoAnimTrigger);
}

void HUD_Tutorial::ShowAnimation(const std::string& trigger) {
    // The object is activated before its trigger is set.
    tutoAnimator->GetObject().SetActive(!trigger.empty());
    if (!trigger.empty())
        tutoAnimator->SetTrigger(trigger);
}

void HUD_Tutorial::SetTutoAnimVisible(bool visible) {
    // While `praised` holds, even a request to show gives an alpha of 0.
    tutoAnimParentCanvasGroup->alpha = visible && !praised ? 1 : 0;
}

void HUD_Tutorial::OnTutorialEnd() {
    challengeAnimator->Rebind();
    objectivesList->UpdateDisplayedChallenge();
    challengeAnimator->SetFlag(hudChallenges->appearBoolParam, true);
    // From here on, ordinary challenges no longer set `praised` or hide the group.
    Unsubscribe(*this, Event::OnChallengeCompleted);
    Unsubscribe(*this, Event::OnTutorialStageProgress);
}

} // namespace Morvale::Halcyn::Game
