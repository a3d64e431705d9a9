#include "enemies/behaviors/motion_behaviors.h"

#include "enemies/enemy_entity.h"

namespace Morvale::Halcyn::Enemies {

void MoveBehavior::OnUpdate() {
    affectedObject->GetObject().Translate(-direction * affectedObject->speedMultiplier.convertedValue() *
                                          Time::Delta());
}

void RotateBehavior::OnUpdate() {
    Object& enemy = affectedObject->GetObject();
    // Angles read back from a rotation fold over at a quarter turn about x, where a roll would stick. So they are only
    // read when something else has turned the enemy.
    if (enemy.LocalRotation() != written)
        angles = enemy.LocalEuler();
    angles = glm::mod(angles + rotationAxis * rotationSpeed * Time::Delta(), 360.0f);
    enemy.SetLocalEuler(angles);
    written = enemy.LocalRotation();
}

void ElevatorBehavior::OnInitialize() {
    startYPosition = affectedObject->GetObject().Position().y;
    endYposition = startYPosition + lenghtElevation;
    PrimitiveBehaviour::OnInitialize();
}

void ElevatorBehavior::OnUpdate() {
    Object& enemy = affectedObject->GetObject();
    const float height = enemy.Position().y;
    if (elevation ? height >= endYposition : height <= startYPosition)
        elevation = !elevation;
    else
        enemy.Translate((elevation ? Axis::up : -Axis::up) * speedElevation * Time::Delta());
}

} // namespace Morvale::Halcyn::Enemies
