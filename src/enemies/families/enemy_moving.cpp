/*
 * Reads a speed formula from the entry and solves it anew at each request, so a change in stages
 * completed takes effect at once.
 */
#include "enemies/families/enemy_moving.h"

#include "enemies/enemy_blackboard.h"

namespace Morvale::Halcyn::Enemies {

void EnemyMoving::Configure(const AssetNode& entry) {
    EnemyCube::Configure(entry);
    speedIncreaseFormula = entry.Get<MathExpression>("speedIncreaseFormula");
}

float EnemyMoving::Speed() const {
    return speedIncreaseFormula.SolveFor(StagesCompleted());
}

} // namespace Morvale::Halcyn::Enemies
