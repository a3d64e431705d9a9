/*
 * Builds an enemy from pooled cubes, lets it ride behind another enemy, and takes it apart again.
 * Make fills the grid, and from then on OnUpdate moves the enemy, animates it and pools it once it
 * is out of view. The grid doubles as the sign of life: Dislocate and DislocateWithPhysic empty
 * it, and without it neither has cubes left to release. Docking is recorded on both sides, in the
 * carrier's list and in the rider's dockedOnto, so UndockChildren and LeaveDock must keep the two
 * in step.
 */
#include "enemies/enemy_cube.h"

#include "data/all_stats.h"
#include "enemies/behaviors/behavior_library.h"
#include "enemies/cube_pool.h"
#include "enemies/enemy_spawner.h"
#include "engine/assets/asset_node.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "framework/events/halcyn_object_extensions.h"

#include <fmt/core.h>

namespace Morvale::Halcyn::Enemies {

namespace {

/// A little under the grid's size, so that neighbours do not touch.
constexpr float colliderScale = 0.95f;
const Vec3 cubeTilt{-90, 0, 0};
const Vec3 aboutTurn{0, 180, 0};

} // namespace

// The enemy's own box is tried first, then a single cube, which is what gets hit once
// CollideByCube has switched the box off.
EnemyCube* EnemyCube::GetEnemyCubeCollision(const Collider& collider) {
    if (auto* enemy = collider.GetObject().Find<EnemyCube>())
        return enemy;
    const auto* cube = collider.GetObject().Find<Cube>();
    // A thrown cube keeps its linkedEnemy, so the flag is what tells debris from a cube still in a
    // grid.
    return cube && !cube->isDislocate ? cube->linkedEnemy.Get() : nullptr;
}

bool EnemyCube::Comparer(float a, float b, ComparerState state) {
    switch (state) {
    case ComparerState::Higher:
        return a > b;
    case ComparerState::Lower:
        return a < b;
    case ComparerState::HigherEqual:
        return a >= b;
    case ComparerState::LowerEqual:
        return a <= b;
    }
    return false;
}

void EnemyCube::Configure(const AssetNode& entry) {
    enemySize = entry.Get("enemySize", enemySize);
    RequireSize(entry, IVec3(1));
    material = Material::Load(entry.Get<std::string>("material"));
    for (const AssetNode& name : entry["behaviors"].Items())
        behaviors.push_back(BehaviorLibrary::Shipped().Primitive(name));
}

void EnemyCube::RequireSize(const AssetNode& entry, IVec3 least) const {
    // Fails if any one axis is short: [2, 1, 3] against a least of [1, 2, 1] becomes [2, 2, 3],
    // which differs.
    if (glm::max(enemySize, least) != enemySize)
        entry.Fail(fmt::format("enemySize must be at least [{}, {}, {}]", least.x, least.y, least.z));
}

// The spawner must be set before ConstructEnemy, which draws its cubes through it. The box is
// switched on again because CollideByCube may have switched it off in an earlier life.
void EnemyCube::Make(EnemySpawner& maker, float speed, Vec3 spawnPosition) {
    SetActiveEnemyCollider(true);
    spawner = maker;
    ConstructEnemy();
    speedMultiplier = speed;
    GetObject().SetParent(spawner->enemyContainer.Get());
    GetObject().SetPosition(spawnPosition);
    OnStart();
}

void EnemyCube::ConstructEnemy() {
    cubes = CubeGrid(enemySize);
    const auto& look = AllStats::Global().FTUE.brandNew() ? tutoMaterial : material;
    const Quat tilt = FromEuler(cubeTilt);
    for (int z = 0; z < enemySize.z; ++z)
        for (int y = 0; y < enemySize.y; ++y)
            for (int x = 0; x < enemySize.x; ++x) {
                Cube& cube = cubePool().Get();
                cubes[{x, y, z}] = cube;
                cube.linkedEnemy = this;
                cube.GetObject().SetParent(cubeContainer.Get(), Keep::LocalPose);
                cube.GetObject().SetLocalPosition(IVec3(x, y, z));
                cube.GetObject().SetLocalRotation(tilt);
                cube.SetMaterial(look);
            }
    InitializeBoxCollider(enemySize);
    GetObject().name = fmt::format("{0} {1}", GetTypeName(), GetObject().InstanceId());
}

void EnemyCube::InitializeBoxCollider(IVec3 size) {
    // Cubes are centred on whole numbers, so the box is centred between the first and the last.
    // Three cells give a length of 2.85 about 1, from -0.425 to 2.425.
    boxCollider().size = Vec3(size) * colliderScale;
    boxCollider().center = Vec3(size - 1) / 2.0f;
}

// Erasing an empty cell does nothing, as the pool ignores null; a position outside the grid
// throws.
void EnemyCube::EraseCube(IVec3 position) {
    cubePool().Add(std::exchange(cubes[position], nullptr).Get());
}

CubePool& EnemyCube::cubePool() const {
    return spawner->CubePool();
}

void EnemyCube::CollideByCube(int rows) {
    SetActiveEnemyCollider(false);
    cubes.ForEach([rows](Cube& cube, IVec3 cell) {
        // Rows count from y 0: with 2 rows, the cubes at y 0 and 1 turn solid.
        if (cell.y < rows)
            MakeSolid(cube);
    });
}

void EnemyCube::MakeSolid(Cube& cube) {
    cube.SetActiveCollision(true);
    cube.SetActiveKinematic(true);
}

void EnemyCube::Mirror() {
    GetObject().SetLocalEuler(aboutTurn);
    GetObject().SetLocalPosition(GetObject().LocalPosition() * Vec3(-1, 1, 1));
}

void EnemyCube::OnAwake() {
    // The base fetches the box collider that the next line connects to.
    EnemyEntity::OnAwake();
    boxCollider().onContactBegin.Connect(*this, &EnemyCube::OnContact);
}

void EnemyCube::OnUpdate() {
    // A docked enemy is carried by its parent's object, so its own behaviours rest, but it still
    // animates and can still leave the view.
    if (!IsDocked())
        EnemyEntity::OnUpdate();
    if (!HasGrid())
        return;
    if (EntityIsOutOfView())
        AddToPool();
    else
        Animate();
}

void EnemyCube::OnContact(const Collider& other) {
    EnemyCube* parent = GetEnemyCubeCollision(other);
    if (!parent || !CanDock)
        return;
    parent->Docking(*this);
    // Once docked, this enemy is in the parent's list, so the result is at least its own speed.
    speedMultiplier = parent->CheckSpeedHierarchy();
}

void EnemyCube::Docking(EnemyCube& child) {
    Object& rider = child.GetObject();
    // When two enemies report the same contact to each other, the second call finds this one
    // already within the rider. Docking it too would close a loop of parents.
    if (child.IsDocked() || GetObject().IsWithin(rider))
        return;
    child.dockedOnto = this;
    rider.SetParent(&GetObject());
    // Puts the rider's origin one box length along z: 1.9 for a carrier two cells deep. Its x and
    // y stay as they are.
    rider.SetLocalPosition({rider.LocalPosition().x, rider.LocalPosition().y, boxCollider().size.z});
    dockedEnemies.emplace_back(child);
}

ConvertedSpeed EnemyCube::CheckSpeedHierarchy() const {
    ConvertedSpeed best = speedMultiplier;
    for (const auto& docked : dockedEnemies)
        if (docked->speedMultiplier.convertedValue() > best.convertedValue())
            best = docked->CheckSpeedHierarchy();
    return best;
}

void EnemyCube::UndockChildren() {
    for (const auto& docked : std::exchange(dockedEnemies, {})) {
        docked->GetObject().SetParent(spawner->enemyContainer.Get());
        docked->dockedOnto = nullptr;
    }
}

void EnemyCube::LeaveDock() {
    if (const Ref<EnemyCube> parent = std::exchange(dockedOnto, nullptr))
        std::erase(parent->dockedEnemies, this);
}

void EnemyCube::Dislocate() {
    if (!HasGrid())
        return;
    UndockChildren();
    // The grid is emptied before its cubes are handed back, so HasGrid is already false while they
    // go. The early return also spares an enemy that has no spawner yet.
    std::exchange(cubes, {}).ForEach([this](Cube& cube, IVec3) { cubePool().Add(cube); });
}

void EnemyCube::DislocateWithPhysic(int forceMultiplicator) {
    if (HasGrid()) {
        InvokeUnmanaged(Event::OnEnemyBump, GetObject());
        UndockChildren();
        std::exchange(cubes, {}).ForEach([&](Cube& cube, IVec3) {
            cube.GetObject().SetParent(spawner->physicCubeContainer.Get());
            // Physics has to be on before the throw, which does nothing without it. A multiplier
            // of 2 throws with a force of 3000.
            cube.SetActivePhysic(true);
            cube.ExplosionDestruction(static_cast<float>(forceMultiplicator) * baseExplosionForce, explosionRadius);
            cube.isDislocate = true;
        });
    }
    AddToPool();
}

void EnemyCube::SetActive(bool active) {
    // Runs on switching on as well as off, so either way the enemy is left without a grid until
    // ConstructEnemy builds one.
    Dislocate();
    EnemyEntity::SetActive(active);
}

void EnemyCube::SetPoolTransform(Object& parent) {
    // Without this, the old carrier would still list the enemy, and its UndockChildren would later
    // pull it out of the pool's object.
    LeaveDock();
    GetObject().SetParent(&parent);
}

} // namespace Morvale::Halcyn::Enemies
