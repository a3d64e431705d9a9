/*
 * Plays the recap of the challenges completed in a run, one after another, in steps that an
 * animator calls. PickAnimation takes the list and chooses the opening; StartAnimation makes the
 * front challenge current; PollMoreChallenges removes it and tells the animator whether another
 * follows. Steps that animate a value are paired with an Ensure step that settles it at its end,
 * whether or not the animation ran through. The displayed level and reward total are kept apart
 * from the profile and grow with each challenge shown.
 */
#include "game/challenges/end_run_state.h"

#include "data/all_stats.h"
#include "data/difficulty/difficulty.h"
#include "engine/animation/animator.h"
#include "engine/canvas/widgets.h"
#include "framework/localization/localization_manager.h"
#include "game/challenges/rewards_givers.h"
#include "game/challenges/ui_challenge_objective_list.h"
#include "presentation/sound/ui_sound_manager.h"
#include "ui/displays/level_display.h"

// The steps of `EndRunState` that its animator calls.

namespace Morvale::Halcyn::Game {
namespace {

std::optional<DifficultyLevel> NextDifficulty() {
    if (Difficulty::Current() == allDifficultyLevels.back())
        return std::nullopt;
    // The last difficulty has returned already, so the next index exists.
    return allDifficultyLevels[DifficultyIndex(Difficulty::Current()).value + 1];
}

int LevelThatOpens(DifficultyIndex difficulty) {
    return PlayerLevelStat::levelRequirements[difficulty.value];
}

std::string LocalizedName(DifficultyIndex difficulty) {
    // In the order of the difficulty indices: index 0 must be the easy one.
    constexpr std::array keys{"DIFFICULTY_EASY", "DIFFICULTY_NORMAL", "DIFFICULTY_HARD", "DIFFICULTY_EXTREME"};
    return Localize(keys[difficulty.value]);
}

} // namespace

bool EndRunState::HasNextChallenge() const {
    // Only the front counts: an incomplete challenge there ends the recap.
    return !completedChallenges.empty() && completedChallenges.front().Complete();
}

bool EndRunState::IsLastChallenge() const {
    // With two complete challenges and an incomplete one this is false; once the first has been
    // removed it is true.
    return HasNextChallenge() && std::ranges::count_if(completedChallenges, &CompletedChallenge::Complete) == 1;
}

void EndRunState::PickAnimation() {
    completedChallenges = AllStats::Temporary().CompletedChallenges.GetValue();
    displayedLevel = AllStats::Global().playerLevel.Total();
    levelText->SetText(std::to_string(displayedLevel));
    ComputeProgress();

    // The end of the tutorial takes precedence, even if completed challenges are waiting.
    if (AllStats::Temporary().TutorialOver) {
        // Its stages are not recapped one by one, but what they pay is shown.
        current.SetRewardValues(ChallengeRewardsGiver::softEarned(), ChallengeRewardsGiver::hardEarned());
        challengeRecapAnimator->SetTrigger(tutorialCompleteTrigger);
        Presentation::UI_SoundManager::PlaySound(Presentation::SoundEventType::challenge_complete);
        SetDone();
    } else if (HasNextChallenge()) {
        StartAnimation();
    } else {
        SetDone();
    }
}

void EndRunState::StartAnimation() {
    // A copy, so the rewards and objectives on show outlive the removal from the list in
    // PollMoreChallenges.
    current = completedChallenges.front();
    objectiveList->InitWith(current);
    levelText->SetText(std::to_string(displayedLevel));
    challengeRecapAnimator->SetTrigger(startTrigger);
    // Both flags belong to one challenge; left set, they would make the Ensure steps skip the next
    // one's level and reward.
    increasedLevel = incrementedRewards = false;
}

void EndRunState::Strike(int index) {
    objectiveList->ForceComplete(index, true, true);
}

void EndRunState::EnsureCompletedObjectivesAreStriken() {
    // Covers every line, so one whose strike event was skipped ends up struck too.
    for (int index = 0; index < current.Count(); ++index)
        objectiveList->ForceComplete(index, true, false);
}

void EndRunState::UpdatePlayerLevel() {
    displayedLevel = SaturatingAdd(displayedLevel, 1);
    levelText->SetText(std::to_string(displayedLevel));
    increasedLevel = true;
}

void EndRunState::EnsurePlayerLevelIsCorrectlyDisplayed() {
    // Adds the level only if the animated step has not, so it is counted once for each challenge.
    if (!increasedLevel)
        UpdatePlayerLevel();
}

int EndRunState::CurrentSoftReward() const {
    // The fraction is dropped: 75 with a factor of 1.5 shows 112.
    return TruncateToInt(static_cast<double>(current.softReward) * AllStats::Global().BonusSoft());
}

void EndRunState::FillRewards() {
    softRewardText->SetText(std::to_string(CurrentSoftReward()));
    hardRewardText->SetText(std::to_string(current.hardReward));
}

void EndRunState::SetRewardsActive() {
    const bool hard = current.hardReward > 0;
    hardRewardPanel->SetActive(hard);
    energyRewardPanel->SetActive(IsLastChallenge());
    rewardsLayout->spacing = hard && IsLastChallenge() ? spacingIfThreeRewards : spacingIfTwoRewards;
}

void EndRunState::IncrementRewards() {
    incrementRoutine = StartRoutine(IncrementRewardsCR());
    // The multiplier fades out once for the whole recap, as its routine sets the flag when it
    // starts.
    if (!softMultiplierHidden)
        softMultiplierRoutine = StartRoutine(HideSoftMultiplierCR());
}

Routine EndRunState::IncrementRewardsCR() {
    // Halfway through a reward of 51 on a total of 100, the texts read 125 and 25. The unit lost
    // to truncation comes back in FinishIncrement, which adds the whole reward.
    const auto shareOfReward = [this](double share) { return TruncateToInt(share * CurrentSoftReward()); };
    for (float elapsed = 0; elapsed < incrementRewardTime; elapsed += Time::UnscaledDelta()) {
        const float counted = elapsed / incrementRewardTime;
        totalSoftRewards->SetText(std::to_string(SaturatingAdd(displayedReward, shareOfReward(counted))));
        softRewardText->SetText(std::to_string(shareOfReward(1 - counted)));
        co_await NextFrame{};
    }
    FinishIncrement();
}

void EndRunState::FinishIncrement() {
    // Reached both from the end of the count and from the Ensure step; the exchange lets only the
    // first add the reward. displayedReward changes nowhere else here, so a count stopped halfway
    // loses nothing.
    if (std::exchange(incrementedRewards, true))
        return;
    displayedReward = SaturatingAdd(displayedReward, CurrentSoftReward());
    totalSoftRewards->SetText(std::to_string(displayedReward));
    softRewardText->SetText("0");
}

Routine EndRunState::HideSoftMultiplierCR() {
    softMultiplierHidden = true;
    for (float elapsed = 0; elapsed < softMultiplierHideTime; elapsed += Time::UnscaledDelta()) {
        softMultiplierCanvasGroup->alpha = 1 - elapsed / softMultiplierHideTime;
        co_await NextFrame{};
    }
    softMultiplierCanvasGroup->alpha = 0;
}

void EndRunState::EnsureRewardsAreDisplayedCorrectly() {
    // The routines stop first, or their next frame would overwrite the final values.
    incrementRoutine.Stop();
    softMultiplierRoutine.Stop();
    softMultiplierCanvasGroup->alpha = 0;
    FinishIncrement();
}

void EndRunState::PollMoreChallenges() {
    if (!completedChallenges.empty())
        completedChallenges.erase(completedChallenges.begin());
    // Asked after the removal, so the answer concerns the challenge that is now in front.
    challengeRecapAnimator->SetTrigger(HasNextChallenge() ? newChallengesTrigger : noNewChallengesTrigger);
}

void EndRunState::ComputeProgress() {
    // Both stay 0 on the last difficulty, so the later polls find neither progress nor a level up.
    currentProgress = targetProgress = 0;
    if (const auto next = NextDifficulty()) {
        const PlayerLevelStat& levels = AllStats::Global().playerLevel;
        const auto required = static_cast<float>(LevelThatOpens(*next));
        // With 10 levels required, 7 reached and 9 anticipated, the bar goes from 0.7 to 0.9.
        // Clamping makes anything from 10 upwards exactly 1, which the comparisons with 1 below
        // depend on.
        currentProgress = Clamp01(static_cast<float>(levels[Difficulty::Current()].Value()) / required);
        targetProgress = Clamp01(static_cast<float>(levels.GetAnticipated(Difficulty::Current())) / required);
        progressFillImage->fillAmount = currentProgress;
        progressFillImage->color = Difficulty::GetColor(*next);
        levelBadge->ignoreActualLevel = true;
        levelBadge->ForceStyle(static_cast<int>(Difficulty::Current()));
    }
    DescribeProgress(currentProgress);
}

void EndRunState::DescribeProgress(float progress) {
    const auto next = NextDifficulty();
    if (!next)
        progressText->SetText(Localize("END_RUN_LAST_DIFFICULTY"));
    else if (progress == 1)
        progressText->SetText(Localize("END_RUN_DIFFICULTY_OPEN", LocalizedName(*next)));
    else
        progressText->SetText(Localize("END_RUN_NEXT_DIFFICULTY", LocalizedName(*next), LevelThatOpens(*next),
                                       LocalizedName(Difficulty::Current())));
}

void EndRunState::PollProgress() {
    challengeRecapAnimator->SetTrigger(currentProgress < targetProgress ? progressTrigger : noProgressTrigger);
}

void EndRunState::ShowProgress() {
    progressRoutine = StartRoutine(ShowProgressCR());
}

Routine EndRunState::ShowProgressCR() {
    for (float elapsed = 0; elapsed < progressTime; elapsed += Time::UnscaledDelta()) {
        progressFillImage->fillAmount =
            Lerp(currentProgress, targetProgress, progressCurve.Evaluate(elapsed / progressTime));
        co_await NextFrame{};
    }
    progressFillImage->fillAmount = targetProgress;
}

void EndRunState::EnsureProgressIsDisplayedCorrectly() {
    progressRoutine.Stop();
    progressFillImage->fillAmount = targetProgress;
}

void EndRunState::PollNextDifficultyUp() {
    // Settles the bar before the animator moves on, even if ShowProgress is still running.
    EnsureProgressIsDisplayedCorrectly();
    challengeRecapAnimator->SetTrigger(targetProgress == 1 ? levelUpTrigger : noLevelUpTrigger);
}

void EndRunState::UpdateBadgeColor() {
    // value() cannot throw here: ComputeProgress leaves the target at 0 when there is no next
    // difficulty.
    levelBadge->ForceStyle(static_cast<int>(targetProgress == 1 ? NextDifficulty().value() : Difficulty::Current()));
    DescribeProgress(targetProgress);
}

} // namespace Morvale::Halcyn::Game
