#pragma once

#include "enemies/families/enemy_moving.h"

namespace Morvale::Halcyn::Enemies {

/// An arm that turns about its first cube in the middle of the road, from a random angle.
class EnemyBarrier : public EnemyMoving {
public:
    /// Takes the tilt off the cubes of the first slice.
    void ResetRotation();

protected:
    void ConstructEnemy() override;
    void OnStart() override;
    void Animate() override;

    virtual void TurnToStart();
    virtual Vec3 SpinAxis() const { return Axis::up; }
};

/// Starts square to the road and turns the other way.
class EnemyBarrierInverse : public EnemyBarrier {
protected:
    void TurnToStart() override { GetObject().SetLocalEuler(Vec3(0)); }
    Vec3 SpinAxis() const override { return -Axis::up; }
};

} // namespace Morvale::Halcyn::Enemies
