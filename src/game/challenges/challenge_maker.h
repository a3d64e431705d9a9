#pragma once

#include "framework/prelude.h"

namespace Morvale::Halcyn::Data {
class ChallengeObjectiveStats;
}

namespace Morvale::Halcyn::Game {

struct ChallengeObjective;
struct ChallengeObjectives;

/// Sees that there is a current challenge: the one saved for the current difficulty, or a newly drawn one.
class ChallengeMaker final : public Component {
public:
    /// After every `MakeOrLoadChallenge`.
    static Signal<>& OnNewChallenge();

    // Of the current difficulty.
    static ChallengeObjectiveStats& savedChallenge();
    static ChallengeObjectives& objectivesList();

    /// `other` may be an empty slot.
    static bool CompatibleObjectives(const ChallengeObjective& candidate, const ChallengeObjective* other);

    /// A new challenge also clears the difficulty's run counters.
    void MakeOrLoadChallenge(bool forceNew);

    void OnWake() override;
    void OnDestroy() override { OnNewChallenge().DisconnectAll(); }

private:
    /// A profile that is loaded, from the server for instance, may bring another challenge.
    void FollowProfile();
    static bool CurrentIsTheSavedOne();
    static bool SavedChallengeIsUsable();
    static void LoadChallenge();
    static void MakeChallenge();
    static ChallengeObjective& FindValidChallenge();
    static ChallengeObjective& FindFallback();
    static bool CandidateAvailable(const ChallengeObjective& candidate);
};

} // namespace Morvale::Halcyn::Game
