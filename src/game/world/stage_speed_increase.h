#pragma once

#include "framework/expressions/math_expression.h"

namespace Morvale::Halcyn::Game {

/// Raises the run's extra speed through each transition between two stages.
class StageSpeedIncrease : public Component {
public:
    /// The extra speed as a share of the ship's, by stage number. Stage 1 is flown without any, so a formula that is
    /// not 0 there makes the speed jump when that stage ends.
    MathExpression speedIncreaseFormula;

    void OnStage(bool begins);
    void Restart();

    void OnFirstFrame() override;

private:
    static bool Transitioning();
    void Tick();

    int currentStage = 0; ///< stages completed
    float currentProgress = 0;
    float currentSpeedMultiplier = 0;
    float currentStageSpeedMultiplier = 0;
    float nextStageSpeedMultiplier = 0;
    bool wasTransitionning = false;
};

} // namespace Morvale::Halcyn::Game
