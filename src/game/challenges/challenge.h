#pragma once

#include "game/challenges/challenge_objectives.h"

namespace Morvale::Halcyn::Game {

/// The objectives that the player is working on. The current one outlives the scenes.
class Challenge {
public:
    /// Null when there is none. It ends when it is replaced or reset, so do not keep it.
    static Challenge* current();
    /// A challenge of that many empty slots, which becomes the current one.
    static Challenge& Begin(int numberOf, ChallengeReward rewards);
    /// Remembers the current one and leaves none.
    static void Reset();
    static bool CurrentIsCompleted() { return current() && current()->Completed(); }

    // The objectives of the challenge that was replaced last, by their place in the list.
    static void RecordPrevious();
    static void FlushPrevious();
    static bool HadPreviously(int index);

    ChallengeReward Rewards;

    int Count() const { return static_cast<int>(objectives.size()); }
    bool Completed() const;

    /// The slot must be filled.
    ChallengeObjective& operator[](int slot) const { return *objectives.at(static_cast<std::size_t>(slot)); }
    /// The objective starts afresh.
    void Set(int slot, ChallengeObjective& objective);

    /// Null for an empty slot.
    auto begin() const { return objectives.begin(); }
    auto end() const { return objectives.end(); }

private:
    Challenge(int numberOf, ChallengeReward rewards);

    std::vector<ChallengeObjective*> objectives;
};

} // namespace Morvale::Halcyn::Game
