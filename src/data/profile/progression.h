#pragma once

#include "data/stats/saveable_stat.h"
#include "engine/scene/signal.h"

#include <span>

namespace Morvale::Halcyn::Data {

class SaveData;

/// The player's level in each difficulty.
class PlayerLevelStat : public PerDifficultyStat<EditableStat<int>> {
public:
    /// Entry i is the level in the difficulty below that opens difficulty i.
    static constexpr std::array<int, allDifficultyLevels.size()> levelRequirements{0, 5, 20, 30};

    /// True beyond the last difficulty.
    bool Locked(DifficultyIndex difficulty) const;
    /// Tells whether the next difficulty was locked before.
    bool AddLevel(DifficultyIndex difficulty, int levels);
    /// With the levels that the run has earned and not yet paid.
    int GetAnticipated(DifficultyIndex difficulty) const;

    bool Beginner() const;
    int Total() const;
    /// The number of the hardest open difficulty.
    int MaxLevelTier() const;

    std::string ToString() const;
};

enum class eFTUEStep { BrandNew, FirstChallengeComplete, WaitingForSecondRun, SecondRunComplete, Ended };

/// How far a new player has come through the first-time-user experience.
class FTUE : public SaveableStat<int> {
public:
    EditableStat<bool> WelcomePanelShown;
    EditableStat<bool> NotificationPanelShown;
    bool tutorialOver = false;
    int tutorialStage = 0;

    static Engine::Signal<>& OnNextStage();

    int stage() const { return value; }
    bool brandNew() const { return At(eFTUEStep::BrandNew); }
    bool firstChallengeComplete() const { return At(eFTUEStep::FirstChallengeComplete); }
    bool waitingForSecondRun() const { return At(eFTUEStep::WaitingForSecondRun); }
    bool secondRunComplete() const { return At(eFTUEStep::SecondRunComplete); }
    bool ended() const { return value >= static_cast<int>(eFTUEStep::Ended); }

    bool shouldShowWelcomePanel() const { return firstChallengeComplete() && !WelcomePanelShown; }
    bool shouldShowNotificationPanel() const { return secondRunComplete() && !NotificationPanelShown; }

    /// Does nothing once ended.
    void NextStage();

    void StartTutorial() { tutorialStage = 0; }
    void NextTutorialStage();
    void CompleteTutorial() { tutorialOver = true; }
    int TutorialStage() const { return tutorialStage; }
    bool TutorialOver() const { return tutorialOver; }

private:
    bool At(eFTUEStep step) const { return value == static_cast<int>(step); }
};

std::string ValueText(eFTUEStep value);

/// The step of the analytics funnel.
class FTUEStep : public SaveableStat<eFTUEStep> {
public:
    eFTUEStep CurrentStep() const { return value; }
    void GotoNextStep();
};

/// The group, counted from 1, that the profile was drawn into.
class ABTestingGroup : public SaveableStat<int> {
public:
    using GroupAction = std::function<void(SaveData&, int group)>;

    bool HasGroup() const { return value > 0; }
    int Group() const { return value; }
    std::string GroupName() const;

    /// Both draw only when there is no group yet.
    void Attribute(int numberOfGroups);
    /// One entry a group; that of the drawn group runs unless it is empty.
    void Attribute(SaveData& saveData, std::span<const GroupAction> groupActions);
};

namespace ABTestAttribution {

/// The energy test group that starts with a larger tank.
inline constexpr int largerTankGroup = 1;

void AttributeGroups(SaveData& saveData);
/// On the loaded profile.
void AttributeGroups();
void IncrementEnergyForGroupA(SaveData& saveData, int group);

} // namespace ABTestAttribution
} // namespace Morvale::Halcyn::Data
