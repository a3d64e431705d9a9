#pragma once

#include "framework/prelude.h"

namespace Engine {
class BoxCollider;
class Material;
class MeshRenderer;
class RigidBody;
} // namespace Engine

namespace Morvale::Halcyn::Enemies {

class EnemyCube;

/// One unit cube: a cell of an enemy's grid, or a piece of its debris.
class Cube : public Component {
public:
    Ref<EnemyCube> linkedEnemy; ///< the last enemy whose grid held it
    bool isDislocate = false;   ///< thrown off by a break-up

    bool PhysicIsActive() const;
    bool PhysicIsKinematic() const;
    bool ColliderIsActive() const;

    /// On, it falls freely, and only rays and other debris find it.
    void SetActivePhysic(bool on);
    void SetMaterial(std::shared_ptr<Material> material);
    void SetActiveCollision(bool on);
    void SetActiveKinematic(bool on);

    /// Within its enemy's cube container.
    Vec3 LocalPosition() const { return GetObject().LocalPosition(); }

    /// One frame's step at `moveSpeed` times `direction` a second, and never more than `direction` itself.
    void Move(Vec3 direction, float moveSpeed);
    void MoveRight(float moveSpeed) { Move(Axis::right, moveSpeed); }
    void MoveLeft(float moveSpeed) { Move(-Axis::right, moveSpeed); }
    void MoveUp(float moveSpeed) { Move(Axis::up, moveSpeed); }
    void MoveDown(float moveSpeed) { Move(-Axis::up, moveSpeed); }
    void ResetXPosition(float x);
    void ResetYPosition(float y);

    /// Throws it away from the ship, if its physics is on.
    void ExplosionDestruction(float explosionForce, float explosionRadius);

    void OnWake() override;

private:
    Ref<RigidBody> rigidBody;
    Ref<BoxCollider> boxCollider;
    Ref<MeshRenderer> meshRenderer;
};

} // namespace Morvale::Halcyn::Enemies
