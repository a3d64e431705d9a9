/*
 * Raises the run's extra speed during the transition between stages. A stage's end fixes the two
 * multipliers to move between, and each game tick blends them by the shared transition progress.
 * Outside a transition nothing is written here, so the last extra speed stays in the stats.
 */
#include "game/world/stage_speed_increase.h"

#include "data/all_stats.h"
#include "framework/events/halcyn_object_extensions.h"

namespace Morvale::Halcyn::Game {

bool StageSpeedIncrease::Transitioning() {
    return AllStats::Temporary().stageTransitionProgress.has_value();
}

void StageSpeedIncrease::OnFirstFrame() {
    Subscribe(*this, Event::OnPlayerStage, &StageSpeedIncrease::OnStage);
    SubscribeToGameUpdate(*this, &StageSpeedIncrease::Tick);
}

void StageSpeedIncrease::OnStage(bool begins) {
    if (begins)
        return;
    ++currentStage;
    // After the first stage this solves for 1 and 2, after the second for 2 and 3, so each blend
    // starts where the previous one was heading.
    currentStageSpeedMultiplier = speedIncreaseFormula.SolveFor(static_cast<float>(currentStage));
    nextStageSpeedMultiplier = speedIncreaseFormula.SolveFor(static_cast<float>(currentStage + 1));
}

void StageSpeedIncrease::Restart() {
    currentStage = 0;
    currentStageSpeedMultiplier = nextStageSpeedMultiplier = 0;
}

void StageSpeedIncrease::Tick() {
    auto& run = AllStats::Temporary();
    if (Transitioning() && currentProgress <= 1) {
        currentProgress = *run.stageTransitionProgress;
        currentSpeedMultiplier = Lerp(currentStageSpeedMultiplier, nextStageSpeedMultiplier, currentProgress);
        // A multiplier of 0.1 at a forward velocity of 50 adds 5.
        run.StageExtraSpeed = currentSpeedMultiplier * run.PlayerForwardVelocity;
    } else if (wasTransitionning && !Transitioning()) {
        currentProgress = 0;
    }
    wasTransitionning = Transitioning();
}

} // namespace Morvale::Halcyn::Game
