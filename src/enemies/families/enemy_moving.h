#pragma once

#include "enemies/enemy_cube.h"
#include "framework/expressions/math_expression.h"

namespace Morvale::Halcyn::Enemies {

/// A family whose own motion quickens as the run goes on.
class EnemyMoving : public EnemyCube {
public:
    MathExpression speedIncreaseFormula; ///< of the stages completed

    void Configure(const AssetNode& entry) override;

protected:
    /// Units or degrees a second; 0 for a formula that does not evaluate.
    float Speed() const;
};

} // namespace Morvale::Halcyn::Enemies
