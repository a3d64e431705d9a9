/*
 * Equips one object with the enemy spawner, its toggle, its containers and its pools, and fills
 * another with the lanes where enemies appear. `BuildEnemies` passes in `game.enemyLanes`, which
 * must be set by then, and shares the spawner through `game`.
 */
#include "scenes/game/enemies.h"

#include "enemies/cube_pool.h"
#include "enemies/enemy_pattern.h"
#include "enemies/enemy_spawn_toggle.h"
#include "enemies/enemy_spawner.h"
#include "enemies/enemy_templates.h"
#include "framework/global_constants.h"
#include "framework/pools/multi_pool.h"
#include "game/world/world.h"
#include "scenes/game/game_scene.h"

namespace Morvale::Halcyn::Scenes {

using namespace Enemies;

EnemySpawner& BuildEnemySpawner(Object& root, Object& lanes) {
    auto& spawner = root.Add<EnemySpawner>();
    root.Add<EnemySpawnToggle>();
    spawner.enemyContainer = root.AddChild("LiveEnemies");
    spawner.physicCubeContainer = root.AddChild("Debris");

    spawner.Pool = root.AddChild("Pool");
    spawner.Pool->Add<MultiPool>();
    auto& cubes = spawner.Pool->Add<CubePool>();
    // A function that builds a cube, not a finished object to copy.
    cubes.prefabs = BuildCube;
    cubes.container = spawner.Pool->AddChild("CubeContainer");

    // A lane is one cube wide, and its cubes stand on the road.
    constexpr float halfCube = 0.5f;
    for (int index = 0; index < EnemyPattern::laneCount; ++index) {
        Object& lane = lanes.AddChild("Lane" + std::to_string(index));
        // Positions are lane centres: lane 0 lies 0.5 right of the road's left edge and lane 1
        // lies 1.5. The height of 0.5 puts a cube's underside at 0.
        lane.SetLocalPosition({GlobalConstants::EDGE_ROAD_LEFT + halfCube + static_cast<float>(index), halfCube, 0});
        lane.Add<Game::SpawnLane>();
        spawner.spawnLanes.emplace_back(lane);
    }
    return spawner;
}

void BuildEnemies(GameScene& game) {
    game.enemySpawner = BuildEnemySpawner(game.scene.AddObject("Enemies"), *game.enemyLanes);
}

} // namespace Morvale::Halcyn::Scenes
