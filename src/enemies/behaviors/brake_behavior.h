#pragma once

#include "enemies/behaviors/enemy_behavior.h"

namespace Morvale::Halcyn::Enemies {

/// Slows the enemy until it is stopped, and then gives it its speed back.
class BrakeBehavior final : public NestedBehaviour {
public:
    BrakeBehavior(float endSpeed, float speedDecrement, float speedIncrement)
        : endSpeed(endSpeed), speedDecrement(speedDecrement), speedIncrement(speedIncrement) {}

    std::shared_ptr<EnemyBehavior> GetCopy() const override {
        return CopyOf<BrakeBehavior>(endSpeed, speedDecrement, speedIncrement);
    }

private:
    void OnInitialize() override;
    void OnUpdate() override;
    void OnTerminate() override;

    float startSpeed = 0; ///< relative to the ground
    float endSpeed;       ///< the ground's speed included
    float speedDecrement; ///< a second
    float speedIncrement;
};

} // namespace Morvale::Halcyn::Enemies
