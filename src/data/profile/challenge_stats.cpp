/*
 * Tracks the objectives of a difficulty's current challenge and collects the challenges completed
 * during a run. The first is an optional list, where no value means no challenge; the second grows
 * objective by objective, each challenge being full at a fixed count.
 */
#include "data/profile/challenge_stats.h"

#include "framework/global_constants.h"
#include "framework/prelude.h"

namespace Morvale::Halcyn::Data {

ChallengeObjectiveStats::ChallengeObjectiveStats(int count)
    : SaveableStat(std::vector<ObjectiveSummary>(static_cast<std::size_t>(count))) {}

// Throws when there is no challenge or `which` is out of range. Taking a completion back changes
// the value but requests no save.
void ChallengeObjectiveStats::SetCompleted(int which, bool complete) {
    ObjectiveSummary& objective = (*this)[which];
    if (complete && !objective.completed)
        Save();
    objective.completed = complete;
}

// Two objectives read, for example, "mission 0: reach 50 OK |mission 1: reach 20".
std::string ChallengeObjectiveStats::ToString() const {
    if (!value)
        return "No current challenge";
    std::string text;
    for (int i = 0; i < Count(); ++i) {
        const ObjectiveSummary& objective = (*this)[i];
        text += fmt::format("{}mission {}: reach {}{}", i > 0 ? " |" : "", i, objective.objectiveGoal,
                            objective.completed ? " OK" : "");
    }
    return text;
}

bool CompletedChallenge::Complete() const {
    return Count() == GlobalConstants::NUMBER_OF_CHALLENGE_OBJECTIVES;
}

void CompletedChallenge::Add(std::string key, int goal) {
    objectives.push_back({std::move(key), goal});
}

void CompletedChallenge::SetRewardValues(int soft, int hard) {
    softReward = soft;
    hardReward = hard;
}

// Were the full count 3, the fourth objective would open a second challenge.
void CompletedChallenges::AddObjective(std::string key, int goal) {
    if (value.empty() || value.back().Complete())
        value.emplace_back();
    value.back().Add(std::move(key), goal);
}

// Call it after the challenge's objectives are added and before the next challenge is opened, as
// it reaches only the last.
void CompletedChallenges::SetRewardValue(int soft, int hard) {
    if (value.empty())
        throw std::out_of_range("There is no completed challenge to reward");
    value.back().SetRewardValues(soft, hard);
}

std::string CompletedChallenges::ToString() const {
    std::string text;
    for (const CompletedChallenge& challenge : value)
        text += fmt::format("{}, ", challenge.Count());
    return text;
}

} // namespace Morvale::Halcyn::Data
