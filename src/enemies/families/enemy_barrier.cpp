/*
 * Straightens the first slice once the cubes are built, sets a starting angle, then spins the
 * whole object each frame about an axis that subclasses can override.
 */
#include "enemies/families/enemy_barrier.h"

#include "engine/math/random.h"

namespace Morvale::Halcyn::Enemies {

void EnemyBarrier::ResetRotation() {
    cubes.ForEach([](Cube& cube, IVec3 cell) {
        if (cell.z == 0)
            cube.GetObject().SetLocalEuler(Vec3(0));
    });
}

void EnemyBarrier::ConstructEnemy() {
    EnemyMoving::ConstructEnemy();
    ResetRotation();
}

void EnemyBarrier::OnStart() {
    TurnToStart();
    // Zeroes x and keeps height and distance, whatever lane it was laid on.
    GetObject().SetLocalPosition(GetObject().LocalPosition() * Vec3(0, 1, 1));
}

void EnemyBarrier::TurnToStart() {
    GetObject().Rotate(Axis::up * Random::Range(0.0f, 360.0f));
}

void EnemyBarrier::Animate() {
    GetObject().Rotate(SpinAxis() * Speed() * Time::Delta());
}

} // namespace Morvale::Halcyn::Enemies
