#pragma once

#include "data/profile/challenge_stats.h"
#include "data/stats/modifiable_stat.h"
#include "data/stats/stat_list.h"

namespace Morvale::Halcyn::Data {

/// The blackboard of the run in progress. Never saved.
class TemporaryStats final : public StatList {
public:
    bool GameActive = false; ///< the game state runs: not paused, not left
    bool BonusSelectorActive = false;
    bool HasRevived = false;
    bool TutorialOver = false; ///< the tutorial was finished in this run

    float PlayerForwardVelocity = 0;
    float PlayerRelativeVelocity = 0; ///< 1 at the maximum forward velocity
    float PlayerXPosition = 0;        ///< world units; the road spans -2 to 2
    float PlayerYPosition = 0;
    bool Braking = false;
    bool Bouncing = false;
    bool BouncedThisFrame = false; ///< set by the ship, cleared by whoever counts the bounce

    float GroundSpeed = 0;          ///< world units a second
    float StageExtraSpeed = 0;      ///< added to the forward velocity by the stages
    float DeadZoneFeedbackRate = 0; ///< from 0, safe, to 1, caught

    // The totals of the whole run; unlike the run counters, they survive a new challenge.
    float compoundDistance = 0; ///< metres
    float compoundTime = 0;     ///< scaled seconds
    int compoundScore = 0;
    int compoundTimesBraked = 0;
    int compoundStagesReached = 0;
    int compoundEnemiesGrazed = 0;
    int compoundBonusUsed = 0;
    int compoundMultiplikatorsUsed = 0;
    int compoundMagnetsUsed = 0;
    int compoundShieldUsed = 0;
    int compoundSlowmosUsed = 0;
    int compoundShockwaveUsed = 0;

    Data::CompletedChallenges CompletedChallenges;
    float PlayerSpeedDifficultyMultiplicator = 0;
    ModifiableFloat runTimescale = 1;
    std::optional<float> stageTransitionProgress; ///< 0 to 1 between two stages, absent during one

    /// Everything but `PlayerSpeedDifficultyMultiplicator`, which the world sets.
    void ResetValues() override;
    void FlushValues() override {}
};

} // namespace Morvale::Halcyn::Data
