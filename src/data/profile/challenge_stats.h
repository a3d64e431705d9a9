#pragma once

#include "data/stats/saveable_stat.h"

#include <optional>
#include <vector>

namespace Morvale::Halcyn::Data {

struct ObjectiveSummary {
    int objectiveIndex = 0; ///< into the difficulty's list of objectives
    int objectiveGoal = 0;
    bool completed = false;
};

/// The current challenge of one difficulty, when it has one.
class ChallengeObjectiveStats : public SaveableStat<std::optional<std::vector<ObjectiveSummary>>> {
public:
    ChallengeObjectiveStats() = default;
    explicit ChallengeObjectiveStats(int count);

    int Count() const { return value ? static_cast<int>(value->size()) : 0; }
    bool HasValidData(int count) const { return value && Count() == count; }

    /// Writing through it requests no save.
    ObjectiveSummary& operator[](int index) { return value.value().at(static_cast<std::size_t>(index)); }
    const ObjectiveSummary& operator[](int index) const { return value.value().at(static_cast<std::size_t>(index)); }

    /// Requests a save only when the objective becomes completed.
    void SetCompleted(int which, bool complete);

    std::string ToString() const;
};

struct ChallengeStats : PerDifficultyStat<ChallengeObjectiveStats> {
    ObjectiveSummary& operator()(DifficultyIndex difficulty, int objective) { return (*this)[difficulty][objective]; }
};

struct CompletedChallengeObjective {
    std::string key;
    int goal = 0;
};

struct CompletedChallenge {
    std::vector<CompletedChallengeObjective> objectives;
    int softReward = 0;
    int hardReward = 0;

    int Count() const { return static_cast<int>(objectives.size()); }
    bool Complete() const;
    void Add(std::string key, int goal);
    void SetRewardValues(int soft, int hard);
};

/// What the run in progress has achieved, for its end screen. Never saved.
class CompletedChallenges : public EditableStat<std::vector<CompletedChallenge>> {
public:
    using CompletedChallenge = Data::CompletedChallenge;
    using CompletedChallengeObjective = Data::CompletedChallengeObjective;

    const std::vector<CompletedChallenge>& GetValue() const { return value; }
    void Reset() { SetValue({}); }

    /// Goes to the last challenge, or opens a new one when that is complete.
    void AddObjective(std::string key, int goal);
    /// Of the last challenge, which must exist.
    void SetRewardValue(int soft, int hard);

    std::string ToString() const;
};

} // namespace Morvale::Halcyn::Data
