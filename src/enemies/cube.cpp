/*
 * Switches a cube between being placed by code and flying loose under physics. OnWake fetches the
 * components that the other methods use and starts with physics off. SetActivePhysic(true) must
 * come before ExplosionDestruction, which otherwise does nothing.
 */
#include "enemies/cube.h"

#include "data/all_stats.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"

namespace Morvale::Halcyn::Enemies {

namespace {

/// How far behind the ship, as seen from the cube, the blast lies.
constexpr float explosionDistance = 100;
constexpr float tumbleRadiansPerSecond = 7;

} // namespace

// Gravity doubles as the on flag of SetActivePhysic, so changing it elsewhere would change this
// answer.
bool Cube::PhysicIsActive() const {
    return rigidBody->UseGravity();
}

bool Cube::PhysicIsKinematic() const {
    return rigidBody->IsKinematic();
}

bool Cube::ColliderIsActive() const {
    return boxCollider->Enabled();
}

void Cube::SetActivePhysic(bool on) {
    SetActiveCollision(on);
    // A loose cube has an enabled collider that ignores all layers; switching physics off clears
    // the mask again.
    boxCollider->ignoredLayers = on ? allLayers : 0;
    rigidBody->SetUseGravity(on);
    if (on) {
        // A kinematic body does not answer to forces, so the flag must go before a blast.
        // Switching physics off does not set it back.
        SetActiveKinematic(false);
        rigidBody->WakeUp();
    } else {
        rigidBody->Sleep();
    }
}

void Cube::SetMaterial(std::shared_ptr<Material> material) {
    meshRenderer->material = std::move(material);
}

void Cube::SetActiveCollision(bool on) {
    boxCollider->SetEnabled(on);
}

void Cube::SetActiveKinematic(bool on) {
    rigidBody->SetKinematic(on);
}

void Cube::Move(Vec3 direction, float moveSpeed) {
    // The factor stops at 1, so one call moves the cube by at most direction itself: 0.5 seconds
    // at speed 4 gives 2, cut to 1.
    GetObject().SetLocalPosition(LocalPosition() + direction * Clamp01(Time::Delta() * moveSpeed));
}

void Cube::ResetXPosition(float x) {
    GetObject().SetLocalPosition({x, LocalPosition().y, LocalPosition().z});
}

void Cube::ResetYPosition(float y) {
    GetObject().SetLocalPosition({LocalPosition().x, y, LocalPosition().z});
}

void Cube::ExplosionDestruction(float explosionForce, float explosionRadius) {
    if (!PhysicIsActive())
        return;
    const Vec3 ship{AllStats::Temporary().PlayerXPosition, 0, 0};
    const Vec3 blast = -explosionDistance * Normalized(GetObject().Position() - ship);
    rigidBody->AddExplosionForce(explosionForce, blast, explosionRadius);
    // The axis is random, so cubes tumble differently but at the same rate.
    rigidBody->SetAngularVelocity(Random::Generator().OnUnitSphere() * tumbleRadiansPerSecond);
}

void Cube::OnWake() {
    meshRenderer = GetObject().Get<MeshRenderer>();
    rigidBody = GetObject().Get<RigidBody>();
    boxCollider = GetObject().Get<BoxCollider>();
    // Has to come last, since it uses the body and the collider fetched above.
    SetActivePhysic(false);
}

} // namespace Morvale::Halcyn::Enemies
