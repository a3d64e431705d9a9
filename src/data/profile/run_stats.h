#pragma once

#include "data/difficulty/difficulty_level.h"
#include "data/stats/run_stat.h"
#include "data/stats/stat_list.h"

#include <span>
#include <vector>

namespace Morvale::Halcyn::Data {

/// The counters of one difficulty: what its challenge is measured by, and the rewards that its run has yet to pay.
class RunStats final : public StatList {
public:
    FloatRunStat distanceWhileBraking; ///< metres, as every distance here
    FloatRunStat distanceWhileNotBraking;
    FloatRunStat distanceOnEdges; ///< more than 1 from the centre line
    FloatRunStat distanceOnMiddle;
    FloatRunStat totalDistance;
    FloatRunStat timeOnEdges; ///< seconds, as every time here
    FloatRunStat timeInMiddle;
    FloatRunStat timeBraking;
    FloatRunStat timeWithoutBraking;
    FloatRunStat timeElapsed;
    FloatRunStat timeUnderDeadZone;
    IntRunStat coinsCollected;
    IntRunStat coinsMagneted;
    IntRunStat enemiesGrazed;
    IntRunStat enemiesShieldBumped;
    IntRunStat enemiesShockBumped;
    IntRunStat enemiesSlowGrazed;
    IntRunStat score;
    IntRunStat bonusCollected; ///< bonuses fired, as are the five below
    IntRunStat magnetCollected;
    IntRunStat multiplicatorCollected;
    IntRunStat shieldCollected;
    IntRunStat shockwaveCollected;
    IntRunStat slowmoCollected;
    IntRunStat timesBounced;
    IntRunStat timesBraked;
    IntRunStat stageCompleted;
    IntRunStat tutorialLeftTurn;
    IntRunStat tutorialRightTurn;
    IntRunStat tutorialBrake;
    IntRunStat tutorialAvoidEnemy;

    // The rewards, which are neither flushed nor reset with the counters above.
    IntRunStat softReward;
    IntRunStat compoundCollectedSoft; ///< picked up in the whole run: a new challenge does not clear it
    IntRunStat hardReward;
    IntRunStat energyReward;
    IntRunStat levelReward;

    /// One row of the table of counters. Exactly one of the two members is set.
    struct Counter {
        std::string_view name;
        std::string_view label; ///< from `StatsNamesList`
        FloatRunStat RunStats::*floatMember = nullptr;
        IntRunStat RunStats::*intMember = nullptr;

        IRunStat& In(RunStats& stats) const;
    };

    /// Every counter, rewards included, in the order above.
    static std::span<const Counter> Counters();
    /// Null for an unknown label.
    IRunStat* FindByLabel(std::string_view label);

    /// Every counter but the rewards.
    std::vector<IRunStat*> AllRunStats();

    void FlushValues() override;
    void ResetValues() override;
    void ResetRewards();
    void ResetAll();

    /// Pays the rewards into the profile and clears them. `multiplier` applies to the soft currency picked up.
    void GiveRewards(DifficultyIndex difficulty, float multiplier);

    /// The tutorial pays no energy, and leaves the player at level 1 of Easy.
    void MakeTutorialEnd();
};

} // namespace Morvale::Halcyn::Data
