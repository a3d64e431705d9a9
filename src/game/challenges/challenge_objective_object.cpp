/*
 * Shows one objective as a line of text with a progress bar and an optional buy button. Both Init
 * overloads end in InitWith, which points the line at a live record or at its own detached copy
 * for a recap. From then on OnFrame follows a live objective, while a recap line changes only
 * through SetCompleted. That method is the one place where the struck and unstruck looks are
 * switched, and it stops running routines before it starts others.
 */
#include "game/challenges/challenge_objective_object.h"

#include "data/all_stats.h"
#include "engine/canvas/widgets.h"
#include "framework/events/halcyn_object_extensions.h"
#include "framework/localization/localization_manager.h"
#include "game/challenges/challenge.h"
#include "game/challenges/challenge_completion_checker.h"
#include "game/challenges/rewards_givers.h"
#include "game/challenges/strike_through.h"
#include "presentation/sound/ui_sound_manager.h"
#include "ui/widgets/halcyn_button.h"

namespace Morvale::Halcyn::Game {

using Presentation::SoundEventType;
using Presentation::UI_SoundManager;

void ChallengeObjectiveObject::BarRectProperties::Apply(LayoutRect& rect) const {
    rect.SetAnchorMax(anchorMax);
    rect.SetAnchoredPosition(Vec2(anchoredPosition));
    rect.SetSizeDelta(sizeDelta);
}

void ChallengeObjectiveObject::Init(ChallengeObjective& live, const ChallengeInitializer& initializer) {
    InitWith(live, initializer);
}

void ChallengeObjectiveObject::Init(const CompletedChallengeObjective& recapped,
                                    const ChallengeInitializer& initializer) {
    // The flags are set before InitWith, which reads ignoreCompletion to start the bar at 0
    // instead of asking for the progress of a record that has no statistic.
    detached.key = recapped.key;
    detached.Goal = recapped.goal;
    ignoreCompletion = alsoAnimateProgressBar = true;
    InitWith(detached, initializer);
}

// The objective is stored first, because SetCompleted below reads its key, goal and state through
// the pointer.
void ChallengeObjectiveObject::InitWith(ChallengeObjective& shown, ChallengeInitializer initializer) {
    objective = &shown;
    usedInitializer = initializer;
    automaticallyCompleted = false;
    SetFontSize(initializer.fontSize);
    SetCompleted(shown.Completed, false);
    UpdateProgress(ignoreCompletion ? 0 : ChallengeCompletionChecker::ProgressOf(shown));
    barCanvasGroup->alpha = initializer.showProgressBar ? 1 : 0;
    text->align = initializer.centered ? Anchor::top : Anchor::topLeft;
}

std::string ChallengeObjectiveObject::LocalizedDescription() const {
    return Localize(objective->key + (objective->Goal == 1 ? "_SINGULAR" : "_PLURAL"), objective->Goal);
}

void ChallengeObjectiveObject::SetFontSize(float size) {
    text->fontSize = size;
}

void ChallengeObjectiveObject::OnFirstFrame() {
    Subscribe(*this, Event::OnLanguageChanged, [this] {
        if (objective)
            InitWith(*objective, usedInitializer);
    });
}

void ChallengeObjectiveObject::OnFrame() {
    if (ignoreCompletion || !objective)
        return;
    // Without completeAutomatically the bar goes on following the objective and the text is not
    // struck from here. With it, the exchange lets the animation start on one frame only, until
    // InitWith resets the flag.
    if (!usedInitializer.completeAutomatically || !objective->Completed)
        UpdateProgress(ChallengeCompletionChecker::ProgressOf(*objective));
    else if (!std::exchange(automaticallyCompleted, true))
        SetCompleted(true, true);
}

void ChallengeObjectiveObject::UpdateProgress(float progress) {
    // With a range of 0.015, progress 0 fills 0.015 of the bar, 0.5 fills half and 1 fills 0.985.
    const float fill = Lerp(progressRange, 1 - progressRange, progress);
    barFill->fillAmount = fill;
    progressHandle->SetAnchors({fill, 0}, {fill, 1});
}

void ChallengeObjectiveObject::SetCompleted(bool completed, bool playAnimation) {
    ShowAsCompleted(false);
    // A strike or fill still under way would overwrite the text and bar set below on its next
    // frame.
    strikeRoutine.Stop();
    barRoutine.Stop();
    if (!completed)
        text->SetText(LocalizedDescription());
    else if (playAnimation)
        CompleteAnimated();
    else
        CompleteInstant();
    HandleButton();
}

void ChallengeObjectiveObject::ShowAsCompleted(bool complete) {
    decorBar->color = complete ? completedBarColor : normalBarColor;
    text->material = complete ? completedMaterial : FontMaterial();
    progressHandle->GetObject().SetActive(!complete);
    barFill->GetObject().SetActive(!complete);
}

void ChallengeObjectiveObject::CompleteInstant() {
    text->SetText(StrikeThrough::Whole(LocalizedDescription()));
    ShowAsCompleted(true);
}

void ChallengeObjectiveObject::CompleteAnimated() {
    strikeRoutine = StartRoutine(StrikeCR());
    if (alsoAnimateProgressBar)
        barRoutine = StartRoutine(FillBarCR(progressBarCompletionAnimationTime));
}

Routine ChallengeObjectiveObject::StrikeCR() {
    // From the description and not from the text on screen, which may be partly struck already.
    StrikeThrough strike(LocalizedDescription());
    const float timePerCharacter = 1 / completionAnimationSpeed;
    // The time left over is carried along, so the speed does not depend on the frame rate. At 90
    // characters a second each takes about 0.011 s; a frame of 0.05 s makes four more steps before
    // the next wait.
    for (float counter = 0; strike.Advance(); counter -= timePerCharacter) {
        text->SetText(strike.Text());
        while (counter <= timePerCharacter) {
            counter += Time::UnscaledDelta();
            co_await NextFrame{};
        }
    }
    text->SetText(strike.Text());
    // The end of the strike also ends the bar: 18 characters take 0.2 s, less than the 0.3 s the
    // fill would need.
    barRoutine.Stop();
    ShowAsCompleted(true);
}

Routine ChallengeObjectiveObject::FillBarCR(float duration) {
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::UnscaledDelta();
        UpdateProgress(elapsed / duration);
        co_await NextFrame{};
    }
    // The loop's last step can overshoot the duration, so the bar is settled at exactly 1.
    UpdateProgress(1);
}

void ChallengeObjectiveObject::HandleButton() {
    const bool forSale =
        ChallengeCompletionChecker::ObjectivesCanBeBought() && !objective->CompletedOrBought() && Challenge::current();
    buyButton->GetObject().SetActive(forSale);
    (forSale ? enabledButtonBarSize : disabledButtonBarSize).Apply(*barRectTransform);
    if (!forSale)
        return;

    const auto level = static_cast<float>(ChallengeRewardsGiver::RewardLevel());
    // The reward stays unrounded as input to the price formula; only the price is rounded, once.
    const float softReward = Challenge::current()->Rewards.softRewardFormula.SolveFor(level);
    priceToBuy = RoundToInt(ChallengeCompletionChecker::ObjectivesPriceFormula().SolveFor(softReward));
    buyButton->SetText(std::to_string(priceToBuy));
}

void ChallengeObjectiveObject::OnClickBuy() {
    if (AllStats::Global().SoftCurrency.Spend(priceToBuy)) {
        // Set before SetCompleted, whose HandleButton reads the record and not its argument, and
        // so takes the button away.
        objective->Bought = true;
        SetCompleted(true, true);
        UI_SoundManager::PlaySound(SoundEventType::button_minor);
    } else {
        InvokeUnmanaged(Event::OnFailToSpendSoft, false);
    }
}

void ChallengeObjectiveProgressHandle::OnFrame() {
    // With a target of 4 the sparks turn on the fourth frame, the eighth and so on.
    if (++counter < target)
        return;
    counter = 0;
    for (Object& spark : GetObject().Children())
        spark.SetLocalRotation(AngleAxis(angles.Range(0.0f, 360.0f), Axis::forward));
}

} // namespace Morvale::Halcyn::Game
