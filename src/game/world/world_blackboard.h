#pragma once

#include "data/difficulty/difficulty_data.h"
#include "framework/expressions/math_expression.h"

namespace Morvale::Halcyn::Game {

/// One difficulty's pace. The dead zone's distances are in forward-velocity units times seconds.
struct WorldBlackboard : DifficultyData {
    static WorldBlackboard Read(const AssetNode& node);

    float playerSpeedMultiplier = 1;
    float baseDistance = 0;          ///< how far behind a new dead zone starts
    float maxRemotenessDistance = 0; ///< it never falls further behind
    float minRemotenessDistance = 0; ///< nearer than this, the warning grows
    float speedRate = 0;             ///< its speed, from the ship's slowest (0) to its fastest (1)

    float stageTime = 0;                 ///< for `StageManager`
    MathExpression speedIncreaseFormula; ///< for `StageSpeedIncrease`
};

} // namespace Morvale::Halcyn::Game
