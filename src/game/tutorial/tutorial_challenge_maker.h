#pragma once

#include "game/tutorial/tutorial.h"

namespace Morvale::Halcyn::Game {

struct ChallengeObjectives;

/// Starts the tutorial, gives each stage a challenge of one objective, and moves on when that is met.
/// Whatever sets a stage up must have woken before it.
class TutorialChallengeMaker final : public TutorialBehaviour {
public:
    Ref<ChallengeObjectives> objectives;
    float delayBetweenChallenges = 0; ///< wall-clock seconds

private:
    void OnAwake() override;
    void MakeChallenge();
    void OnChallengeCompleted();
    void ProgressTutorial();
    void OnTutorialEnd();
};

} // namespace Morvale::Halcyn::Game
