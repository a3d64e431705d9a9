#pragma once

#include "data/difficulty/difficulty_data.h"
#include "framework/expressions/math_expression.h"

namespace Morvale::Halcyn::Enemies {

class EnemyPattern;

/// The enemies' tuning for one difficulty.
struct EnemyBlackboard : DifficultyData {
    static EnemyBlackboard Read(const AssetNode& node);

    IVec3 enemyMaxSize{0};                        ///< a guide for designers; nothing enforces it
    std::vector<Template> enemyList;              ///< one for each family
    MathExpression distanceBetween;               ///< the gap between two patterns in world units, of `StagesCompleted`
    std::vector<const EnemyPattern*> patternList; ///< drawn from; the spawner fills it from the environment
};

/// In this run: the x of every formula that tunes the enemies.
float StagesCompleted();

} // namespace Morvale::Halcyn::Enemies
