/*
 * Flies runs by driver commands and stages a crash by spawning enemies across the road ahead of
 * the ship.
 */
#include "support/run_test.h"

#include "enemies/enemy_spawner.h"
#include "game/ship/player.h"

namespace Morvale::Halcyn::Testing {

void RunTest::StartRun(std::string_view setUp) {
    Play("veteran");
    Play(setUp);
    Play("launch");
}

void RunTest::StartSafeStage(std::string_view setUp) {
    StartRun(setUp);
    AllStats::Global().godMode = true;
    Play("within 10 /run/stage 1");
}

void RunTest::LayWallAhead(float distance) {
    auto& spawner = The<Enemies::EnemySpawner>();
    // Brings the first lane's spawn point to z = distance: from z 100 with distance 2, the shift
    // is -98.
    const Vec3 shift = Axis::forward * (distance - spawner.spawnLanes.front()->Position().z);
    spawner.PrepareBlackboard();
    spawner.SpawnTutorialEnemies({0, 1, 2, 3}, shift, listener, [] {});
}

void RunTest::HitAnEnemy() {
    // StartSafeStage leaves god mode on, which would spare the ship.
    AllStats::Global().godMode = false;
    LayWallAhead();
    Play("until CrashState 1");
}

float RunTest::ShipX() {
    return The<Game::Player>().GetObject().Position().x;
}

} // namespace Morvale::Halcyn::Testing
