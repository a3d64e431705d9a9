/*
 * Carries an enemy between its pool and the road, and runs its behaviours while it is there.
 * OnAwake gives each enemy its own behaviours, OnUpdate steps them in list order, and AddToPool
 * ends the life, using the enabled flag to tell a live enemy from a pooled one.
 */
#include "enemies/enemy_entity.h"

#include "enemies/enemy_spawner.h"
#include "engine/physics/collider.h"

namespace Morvale::Halcyn::Enemies {

namespace {

const Vec3 parkingPlace{0, 0, -100};

} // namespace

MultiPool& EnemyEntity::enemiesPool() const {
    return spawner->EntityEnemyPool();
}

bool EnemyEntity::EntityIsOutOfView() const {
    // A box 1.9 long with the default margin of 3 is out of view from z -4.9 down.
    return GetObject().Position().z <= -boxCollider().size.z - static_cast<float>(barrierSpecialCase);
}

void EnemyEntity::AddToPool() {
    if (!Enabled())
        return;
    enemiesPool().Add(*this);
    GetObject().SetLocalPosition(parkingPlace);
    // Taken out first: a handler may make this very enemy live again, with new handlers.
    std::exchange(OnPool, {})();
}

void EnemyEntity::SetActive(bool active) {
    SetActiveEnemyCollider(active);
    SetEnabled(active);
}

void EnemyEntity::SetActiveEnemyCollider(bool active) {
    boxCollider().SetEnabled(active);
}

std::string EnemyEntity::GetTypeName() const {
    // Names the actual family, not this base, because typeid looks through the reference.
    return ClassName(typeid(*this));
}

PrimitiveBehaviour* EnemyEntity::GetBehavior(std::string_view name) const {
    const auto found = std::ranges::find(behaviors, name, &PrimitiveBehaviour::name);
    return found == behaviors.end() ? nullptr : found->get();
}

void EnemyEntity::OnAwake() {
    ownCollider = GetObject().Get<BoxCollider>();
    for (auto& behavior : behaviors) {
        behavior = std::static_pointer_cast<PrimitiveBehaviour>(behavior->GetCopy());
        // Initialised after the copy, so that the shared asset is never bound to one enemy.
        behavior->Initialize(*this);
    }
}

void EnemyEntity::OnUpdate() {
    for (const auto& behavior : behaviors)
        behavior->Update();
}

} // namespace Morvale::Halcyn::Enemies
