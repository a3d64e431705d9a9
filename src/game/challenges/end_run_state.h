#pragma once

#include "data/difficulty/difficulty_level.h"
#include "data/profile/challenge_stats.h"
#include "engine/canvas/text_format.h"
#include "engine/math/curve.h"
#include "ui/panels/floating_panel.h"

namespace Engine {
class StackLayout;
}

namespace Morvale::Halcyn::UI {
class HalcynButton;
class LevelBadgeDisplay;
} // namespace Morvale::Halcyn::UI

namespace Morvale::Halcyn::Game {

class UIChallengeObjectiveList;

/// The popup that closes every run: it records the run, has it paid, recaps the challenges met and offers a replay.
/// The recap is an animator. Its clips call the steps below, and the `Poll` steps answer with a trigger.
class EndRunState final : public UI::AnimatedPopup {
public:
    struct SoftMultiplierTextStyle {
        DifficultyLevel difficulty;
        Color color;
        FontMaterial fontMaterial;
    };

    EndRunState() { DeclareTriggers({"OnClickReplay", "OnChallengeCompleted"}); }

    Ref<RichText> scoreText, timeText, softGatheredText;
    Ref<Object> newRecordObject;
    Ref<Object> softMultObject; ///< the mark of the doubling item on the total
    Ref<UI::HalcynButton> replayButton;
    Ref<Object> skipAnimButton;

    // The banner: what was picked up, and its multipliers.
    Ref<CanvasGroup> softMultiplierCanvasGroup;
    Ref<Object> itemMultiplier, diffMultiplier;
    Ref<RichText> softMultiplierText, collectedSoftText;
    std::vector<SoftMultiplierTextStyle> softMultiplierStyles;
    float softMultiplierHideTime = 0.4f; ///< unscaled seconds, as are all times here

    // The recap.
    Ref<Animator> challengeRecapAnimator;
    std::string startTrigger = "Start", tutorialCompleteTrigger = "TutorialComplete";
    std::string newChallengesTrigger = "NewChallenges", noNewChallengesTrigger = "NoNewChallenges";
    Ref<UIChallengeObjectiveList> objectiveList;
    Ref<RichText> levelText, softRewardText, hardRewardText, energyRewardText, totalSoftRewards;
    Ref<StackLayout> rewardsLayout;
    float spacingIfTwoRewards = 0, spacingIfThreeRewards = 0;
    Ref<Object> hardRewardPanel, energyRewardPanel;
    float incrementRewardTime = 0.7f;

    // The way to the next difficulty.
    std::string progressTrigger = "Progress", noProgressTrigger = "NoProgress";
    std::string levelUpTrigger = "LevelUp", noLevelUpTrigger = "NoLevelUp";
    Ref<Image> progressFillImage;
    Ref<RichText> progressText;
    Ref<UI::LevelBadgeDisplay> levelBadge;
    Curve progressCurve;
    float progressTime = 0.6f;

    void OnClickReplay();
    void OnChallengeCompleted() { DoTrigger("OnChallengeCompleted"); }
    void Close() override;
    void OnFrame() override;

    // The steps. Each `Ensure` step brings its part to the end, whether that has begun, ended or neither.
    void MakeNextObjectivesList() { StartAnimation(); }
    void StrikeFirstObjective() { Strike(0); }
    void StrikeSecondObjective() { Strike(1); }
    void StrikeThirdObjective() { Strike(2); }
    void EnsureCompletedObjectivesAreStriken();
    void UpdatePlayerLevel();
    void EnsurePlayerLevelIsCorrectlyDisplayed();
    void FillRewards();
    void SetRewardsActive();
    void IncrementRewards();
    void EnsureRewardsAreDisplayedCorrectly();
    void PollMoreChallenges();
    void PollProgress();
    void ShowProgress();
    void EnsureProgressIsDisplayedCorrectly();
    void PollNextDifficultyUp();
    void UpdateBadgeColor();
    void SetDone() override;

private:
    bool ShouldOpen() override { return true; }
    void Enter() override;
    void Exit() override;

    void FillScoreInfos();
    void HandleSoftMultiplier();
    void RecordRun();
    void PayRun();
    void OfferReplay();

    bool HasNextChallenge() const;
    bool IsLastChallenge() const;
    void PickAnimation();
    void StartAnimation();
    void Strike(int index);
    int CurrentSoftReward() const;
    void FinishIncrement();
    Routine IncrementRewardsCR();
    Routine HideSoftMultiplierCR();

    void ComputeProgress();
    void DescribeProgress(float progress);
    Routine ShowProgressCR();

    bool madeChoice = false;
    std::vector<CompletedChallenge> completedChallenges; ///< those still to be recapped, the current one first
    CompletedChallenge current;
    RoutineHandle incrementRoutine, softMultiplierRoutine, progressRoutine;
    bool softMultiplierHidden = false;
    int displayedLevel = 0, displayedReward = 0;
    bool increasedLevel = false, incrementedRewards = false;
    float currentProgress = 0, targetProgress = 0;
};

} // namespace Morvale::Halcyn::Game
