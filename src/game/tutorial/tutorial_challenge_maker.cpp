/*
 * Keeps one challenge running for the current tutorial stage. Waking sets up the first; each
 * completion waits out the delay, moves the tutorial on and sets up the next before announcing the
 * progress. The tutorial's end undoes the subscription and the registration made on waking.
 */
#include "game/tutorial/tutorial_challenge_maker.h"

#include "data/all_stats.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/challenges/challenge.h"

namespace Morvale::Halcyn::Game {

void TutorialChallengeMaker::OnAwake() {
    Subscribe(*this, Event::OnChallengeCompleted, &TutorialChallengeMaker::OnChallengeCompleted);
    Register(*this, Event::OnTutorialStageProgress);
    // MakeChallenge reads the tutorial's current stage, so Init has to come first.
    tutorial->Init();
    MakeChallenge();
    tutorial->OnTutorialEnd.Connect(*this, &TutorialChallengeMaker::OnTutorialEnd);
}

void TutorialChallengeMaker::MakeChallenge() {
    const Tutorial::TutorialStage* stage = tutorial->CurrentStage();
    if (!stage)
        return;
    ChallengeObjective& objective = (*objectives)[stage->objectiveIndex];
    Challenge::Begin(1, objectives->rewards).Set(0, objective);
    objective.Goal = objective.GoalAt(0);
    AllStats::CurrentRun().ResetValues();
}

void TutorialChallengeMaker::OnChallengeCompleted() {
    TimeEvent(*this, &TutorialChallengeMaker::ProgressTutorial, delayBetweenChallenges);
}

void TutorialChallengeMaker::ProgressTutorial() {
    tutorial->NextStage();
    // NextStage may have ended the tutorial, in which case neither a challenge nor a progress
    // event follows.
    if (!Tutorial::Active())
        return;
    MakeChallenge();
    Invoke(*this, Event::OnTutorialStageProgress);
}

void TutorialChallengeMaker::OnTutorialEnd() {
    Unsubscribe(*this, Event::OnChallengeCompleted);
    Unregister(*this, Event::OnTutorialStageProgress);
}

} // namespace Morvale::Halcyn::Game
