/*
 * Keeps one current challenge and the objective indices of an earlier one in global storage. Reset
 * records the indices before dropping the challenge, whereas Begin replaces it without recording
 * them. Objectives are held by pointer and not owned, so they must outlive the challenge.
 */
#include "game/challenges/challenge.h"

namespace Morvale::Halcyn::Game {
namespace {

struct ChallengeHistory {
    std::optional<Challenge> current;
    std::vector<int> previousObjectiveIndices;
};

} // namespace

Challenge::Challenge(int numberOf, ChallengeReward rewards)
    : Rewards(std::move(rewards)), objectives(static_cast<std::size_t>(numberOf)) {}

Challenge* Challenge::current() {
    auto& current = Global<ChallengeHistory>().current;
    return current ? &*current : nullptr;
}

Challenge& Challenge::Begin(int numberOf, ChallengeReward rewards) {
    // The constructor is private, so optional cannot call it and moves from a temporary.
    return Global<ChallengeHistory>().current.emplace(Challenge(numberOf, std::move(rewards)));
}

void Challenge::Reset() {
    RecordPrevious();
    Global<ChallengeHistory>().current.reset();
}

void Challenge::RecordPrevious() {
    if (!current())
        return;
    FlushPrevious();
    // Each slot must be filled by now, as it is read without a test.
    for (const ChallengeObjective* objective : *current())
        Global<ChallengeHistory>().previousObjectiveIndices.push_back(objective->index);
}

void Challenge::FlushPrevious() {
    Global<ChallengeHistory>().previousObjectiveIndices.clear();
}

bool Challenge::HadPreviously(int index) {
    return std::ranges::count(Global<ChallengeHistory>().previousObjectiveIndices, index) > 0;
}

bool Challenge::Completed() const {
    // An empty slot counts as not completed, but a challenge with no slots counts as completed.
    return std::ranges::all_of(objectives, [](const auto* objective) { return objective && objective->Completed; });
}

void Challenge::Set(int slot, ChallengeObjective& objective) {
    objectives.at(static_cast<std::size_t>(slot)) = &objective;
    objective.Completed = false;
}

} // namespace Morvale::Halcyn::Game
