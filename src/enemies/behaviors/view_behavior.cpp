/*
 * Looks along a ray at intervals and drives a nested behaviour by what it finds. OnUpdate steps
 * the nested behaviour first, so a stop or restart decided afterwards takes effect in the next
 * step.
 */
#include "enemies/behaviors/view_behavior.h"

#include "enemies/enemy_cube.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "framework/layers.h"

namespace Morvale::Halcyn::Enemies {

namespace {

/// Debris counts as the enemy that it came from.
EnemyEntity* EnemyBehind(const Object& object) {
    if (auto* enemy = object.Find<EnemyEntity>())
        return enemy;
    const auto* cube = object.Find<Cube>();
    return cube ? cube->linkedEnemy.Get() : nullptr;
}

} // namespace

std::shared_ptr<EnemyBehavior> ViewBehavior::GetCopy() const {
    // The nested behaviour holds its own state and target, so each copy needs its own.
    return CopyOf<ViewBehavior>(sight, std::static_pointer_cast<NestedBehaviour>(behavior->GetCopy()));
}

void ViewBehavior::OnInitialize() {
    // Starting with a full timer makes the first update cast a ray at once.
    elaspedTime = sight.expectedTimeBetweenTwoRaycast;
    if (!behavior->IsInit()) {
        behavior->Initialize(affectedObject);
        mask = MaskOf(Layers::enemies);
    }
    // Keeps the nested behaviour idle until something is seen.
    behavior->Abort();
    PrimitiveBehaviour::OnInitialize();
}

void ViewBehavior::OnUpdate() {
    if (!affectedObject) {
        Stop();
        return;
    }
    behavior->Update();
    // With steps of 0.05 seconds and an interval of 0.1, two steps fill the timer and the third
    // casts.
    if (elaspedTime >= sight.expectedTimeBetweenTwoRaycast) {
        Look();
        elaspedTime = 0;
    } else {
        elaspedTime += Time::Delta();
    }
    // A nested behaviour that finishes while the enemy is still in view starts over.
    if (viewEnemyEntity && behavior->GetState() == BehaviorState::Inactive)
        behavior->Reset();
}

void ViewBehavior::Look() {
    const Vec3 eye = affectedObject->raycastStart->Position();
    if (const auto hit = Physics::Raycast(eye, sight.rayDirection, sight.lenghtOfView, mask)) {
        EnemyEntity* seen = EnemyBehind(hit->collider->GetObject());
        // A hit on anything else leaves the earlier sighting standing; only a miss ends it.
        if (seen && std::ranges::count(sight.validTypes, seen->GetTypeName()) > 0)
            viewEnemyEntity = seen;
    } else if (viewEnemyEntity) {
        viewEnemyEntity = nullptr;
        behavior->Stop();
    }
}

} // namespace Morvale::Halcyn::Enemies
