#pragma once

#include "framework/prelude.h"
#include "framework/shared_types.h"

#include <typeindex>

namespace Morvale::Halcyn::Framework {
class MultiPool;
}

namespace Morvale::Halcyn::Game {
class Environment;
}

namespace Morvale::Halcyn::Enemies {

class CubePool;
class EnemyCube;
struct EnemyBlackboard;
class EnemyPattern;

/// Lays patterns of enemies on its lanes as the ground goes by, and owns the pools of enemies and cubes.
class EnemySpawner : public Component {
public:
    Ref<Object> Pool;                ///< carries the `CubePool` and the enemies' `MultiPool`
    Ref<Object> physicCubeContainer; ///< holds the debris
    Ref<Object> enemyContainer;      ///< holds every live enemy that is not docked
    std::vector<Ref<Object>> spawnLanes;

    Enemies::CubePool& CubePool();
    MultiPool& EntityEnemyPool();

    /// Prepared on first use.
    EnemyBlackboard& Blackboard();
    /// Readies the enemy pool and the drawing list for the current difficulty and environment.
    void PrepareBlackboard();
    void SetListEnemyPattern(const Game::Environment& environment);

    /// Draws a pattern, lays it, and has itself called again once the pattern and its gap have gone by.
    void SpawnPattern();
    /// At random, and not the one drawn last unless the list has no other.
    void SelectPattern();
    /// The one drawn last; null before the first draw and after a draw from an empty list.
    const EnemyPattern* PatternToRead() const { return patternToRead; }
    /// Lays the pattern drawn last, unless spawning is off.
    void ReadPattern(Vec3 deltaPos = Vec3(0));
    /// Whether spawning is on or not.
    void Lay(const EnemyPattern& pattern, Vec3 deltaPos = Vec3(0));

    EnemyCube& MakeCubeEnemy(std::type_index enemyType, float speed, Vec3 spawnPosition);
    /// One plain cube on each of those lanes, whether spawning is on or not. `onPool` runs as each returns to its pool,
    /// if `listener` still lives. Throws for a lane that does not exist.
    std::vector<Ref<EnemyCube>> SpawnTutorialEnemies(const std::vector<int>& lanes, Vec3 deltaPos,
                                                     const Tracked& listener, const std::function<void()>& onPool);
    /// Docked ones included.
    std::vector<EnemyCube*> LiveEnemies() const;

    bool SpawnIsActive() const { return spawnIsActive; }
    void SetSpawnIsActive(bool active) { spawnIsActive = active; }
    void OnStageTransition(bool begins);
    /// Fills that many world units of the road this side of the lanes; a negative distance holds spawning back instead.
    void OnPrewarmStage(SpawnerType type, float distance);

    void PoolAllCube();
    void CheckCubeOutOfMap();

    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override { CheckCubeOutOfMap(); }
    void OnDestroy() override;

private:
    void SchedulePattern(float worldUnits);
    /// From the start of the pattern drawn last to the start of the next, in world units.
    float Spacing();
    void Prewarm(float distance);
    Vec3 LanePosition(int lane) const;
    void PoolDebris(bool (*due)(Vec3 position));

    Ref<EnemyBlackboard> blackboard;
    const EnemyPattern* patternToRead = nullptr;
    bool spawnIsActive = true;
    Ref<Enemies::CubePool> cubePool;
    Ref<MultiPool> enemyEntityPool;
};

} // namespace Morvale::Halcyn::Enemies
