#pragma once

#include "enemies/cube_grid.h"
#include "enemies/enemy_entity.h"

namespace Engine {
class AssetNode;
class Collider;
} // namespace Engine

namespace Morvale::Halcyn::Enemies {

class CubePool;

/// An enemy made of a grid of pooled cubes: the base of every family. It collides as one box, unless its family
/// switches that off and has single cubes collide.
class EnemyCube : public EnemyEntity {
public:
    enum class ComparerState { Higher, Lower, HigherEqual, LowerEqual };

    static constexpr float baseExplosionForce = 1500;
    static constexpr float explosionRadius = 1000;

    Ref<Object> cubeContainer;
    bool CanDock = true; ///< it docks onto an enemy that it runs into
    IVec3 enemySize{1};
    std::shared_ptr<Material> material;
    std::shared_ptr<Material> tutoMaterial; ///< worn while the profile is brand new

    /// The enemy that a collider is, or whose grid it stands in. Null for debris and for anything else.
    static EnemyCube* GetEnemyCubeCollision(const Collider& collider);
    static bool Comparer(float a, float b, ComparerState state);

    /// Takes its authored values from its family's entry in the templates' asset.
    virtual void Configure(const AssetNode& entry);

    /// Starts a life. `speed` is relative to the ground.
    void Make(EnemySpawner& maker, float speed, Vec3 spawnPosition);

    bool HasGrid() const { return static_cast<bool>(cubes); }
    Ref<Cube>& operator[](IVec3 position) { return cubes[position]; }
    void EraseCube(IVec3 position);
    CubePool& cubePool() const;

    bool IsDocked() const { return static_cast<bool>(dockedOnto); }
    /// Has `child` ride behind this enemy, unless it is docked already or carries this one.
    void Docking(EnemyCube& child);
    /// The fastest speed of this enemy and those it carries. Only a child faster than the best so far is searched.
    ConvertedSpeed CheckSpeedHierarchy() const;
    void UndockChildren();

    /// Gives the grid's cubes back to their pool.
    void Dislocate();
    /// Throws the grid's cubes about and returns the enemy to its pool.
    void DislocateWithPhysic(int forceMultiplicator);

    void SetActive(bool active) override;
    void SetPoolTransform(Object& parent) override;

protected:
    void OnAwake() override;
    void OnUpdate() override;
    void ConstructEnemy() override;
    void InitializeBoxCollider(IVec3 size) override;

    /// The family's own motion: each frame while it has a grid, docked or not.
    virtual void Animate() {}

    /// Switches the enemy's box off and has the cubes of the lowest `rows` rows collide in its place.
    void CollideByCube(int rows);
    void CollideByCube() { CollideByCube(enemySize.y); }
    static void MakeSolid(Cube& cube);
    /// Turns it into its mirror image across the middle of the road.
    void Mirror();
    /// Fails on the asset unless the authored grid has at least those cells.
    void RequireSize(const AssetNode& entry, IVec3 least) const;

    CubeGrid cubes;

private:
    void OnContact(const Collider& other);
    void LeaveDock();

    std::vector<Ref<EnemyCube>> dockedEnemies;
    Ref<EnemyCube> dockedOnto;
};

} // namespace Morvale::Halcyn::Enemies
