#pragma once

#include "framework/prelude.h"

namespace Morvale::Halcyn::Game {

/// Works out what a completed challenge is worth, and pays what the current difficulty has pending.
class ChallengeRewardsGiver : public Component {
public:
    /// The one that woke last.
    static ChallengeRewardsGiver& Instance();

    // Pending until `GiveRewards`.
    static int& softEarned();
    static int& hardEarned();
    static int& energyEarned();
    static int& levelEarned();

    // What the last `CalculateAndGiveRewards` found pending; the soft currency is before the doubling item.
    static int softEarnedLast();
    static int hardEarnedLast();
    static int energyEarnedLast();
    static int levelEarnedLast();

    /// The current difficulty's factor on what is picked up.
    static float softMultiplier();
    /// The level that rewards are worked out at: the saved one, whatever the run has earned.
    static int RewardLevel();

    /// Adds the current challenge's rewards to the pending ones, if it is completed.
    void CalculateChallengeRewards();
    void GiveRewards();
    void CalculateAndGiveRewards();

    void OnWake() override;

protected:
    virtual void CalculateRunRewards() {}
};

/// Collects the rewards of the challenges met in a run, and pays them with the pickups when it ends.
class RunRewardsGiver final : public ChallengeRewardsGiver {
public:
    void OnFirstFrame() override;
};

} // namespace Morvale::Halcyn::Game
