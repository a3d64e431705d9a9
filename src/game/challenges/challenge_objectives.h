#pragma once

#include "data/difficulty/difficulty_data.h"
#include "framework/expressions/math_expression.h"

#include <cstdint>

namespace Morvale::Halcyn::Game {

struct BonusObject;

/// What an objective measures. No two objectives of a challenge share a flag, `MultiRun` aside.
enum class ChallengeFlags : std::int32_t {
    MultiRun = 1 << 0, ///< its progress adds up over several runs
    Distance = 1 << 1,
    Time = 1 << 2,
    SoftCurrency = 1 << 3,
    Enemies = 1 << 4,
    Score = 1 << 5,
    Bonus = 1 << 6,
    Bounce = 1 << 7,
    Stage = 1 << 8,
    Brake = 1 << 9,
    NotBrake = 1 << 10,
    MiddleLanes = 1 << 11,
    EdgeLanes = 1 << 12,
    Magnet = 1 << 13,
    Multiplicator = 1 << 14,
    Shield = 1 << 15,
    SlowMo = 1 << 16,
    Shockwave = 1 << 17,
    AllBonus = Magnet | Multiplicator | Shield | SlowMo | Shockwave,
    DeadZone = 1 << 18,
};

constexpr ChallengeFlags operator|(ChallengeFlags a, ChallengeFlags b) {
    return ChallengeFlags{static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b)};
}

constexpr ChallengeFlags operator&(ChallengeFlags a, ChallengeFlags b) {
    return ChallengeFlags{static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b)};
}

/// A goal on one run statistic. A challenge refers to its list's own record, so the state of play lives here too.
struct ChallengeObjective {
    std::string name; ///< the designer's label
    std::string key;  ///< of its texts, before "_SINGULAR" or "_PLURAL"
    ChallengeFlags flags{};
    std::string goalUnit;
    std::string statListenedTo;         ///< one of `StatsNamesList`
    MathExpression goalFormula;         ///< of the player's anticipated level
    IVec2 levelBounds{0, 0};            ///< both included; a highest level of 0 is no bound
    Ref<const BonusObject> bonusNeeded; ///< when set, it takes the place of the bounds

    int index = 0; ///< in its list
    int Goal = 0;
    bool Completed = false;
    bool Bought = false; ///< paid for, and not yet counted by the checker
    /// Built by the checker on first use. It is given the goal.
    std::function<float(int)> GetProgress;

    static ChallengeObjective Read(const AssetNode& node);

    int minLevel() const { return levelBounds.x; }
    int maxLevel() const { return levelBounds.y; }
    bool CompletedOrBought() const { return Completed || Bought; }
    bool HasFlag(ChallengeFlags flag) const { return (flags & flag) == flag; }
    bool AvailableAt(int level) const;
    int GoalAt(int level) const;
    /// For designers; players read the localized text.
    std::string GetDescription() const;

    /// Uses up a purchase, which `bought` then reports.
    bool CheckCompletion(bool& bought);
};

/// What a challenge pays, by the player's level in its difficulty.
struct ChallengeReward {
    MathExpression softRewardFormula, hardRewardFormula, energyRewardFormula;
    float softMultiplier = 1; ///< on what is picked up in a run

    static ChallengeReward Read(const AssetNode& node);

    int GetSoftReward(int level) const;
    int GetHardReward(int level) const;
    int GetEnergyReward(int level) const;
};

/// What the challenges of one difficulty are drawn from. Saves hold positions in it: add at the end.
struct ChallengeObjectives : DifficultyData {
    std::vector<ChallengeObjective> objectives;
    ChallengeReward rewards;

    static ChallengeObjectives Read(const AssetNode& node);

    int Count() const { return static_cast<int>(objectives.size()); }
    bool Has(int index) const { return index >= 0 && index < Count(); }
    /// Both leave the position in the objective's `index`.
    ChallengeObjective& operator[](int index);
    ChallengeObjective& Random();
};

} // namespace Morvale::Halcyn::Game
