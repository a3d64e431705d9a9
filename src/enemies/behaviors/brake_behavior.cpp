#include "enemies/behaviors/brake_behavior.h"

#include "enemies/enemy_entity.h"

namespace Morvale::Halcyn::Enemies {

void BrakeBehavior::OnInitialize() {
    NestedBehaviour::OnInitialize();
    startSpeed = affectedObject->speedMultiplier.GetBaseValue();
}

void BrakeBehavior::OnUpdate() {
    ConvertedSpeed& speed = affectedObject->speedMultiplier;
    if (speed.convertedValue() >= endSpeed)
        speed = speed - speedDecrement * Time::Delta();
}

void BrakeBehavior::OnTerminate() {
    ConvertedSpeed& speed = affectedObject->speedMultiplier;
    // The ground's speed counts on one side only, so on a moving road the enemy is back at its speed at once.
    if (speed.convertedValue() >= startSpeed) {
        speed = startSpeed;
        NestedBehaviour::OnTerminate();
    } else {
        speed = speed + speedIncrement * Time::Delta();
    }
}

} // namespace Morvale::Halcyn::Enemies
