/*
 * Lays enemy patterns along the road and collects the debris they leave. SpawnPattern picks a
 * pattern, lays it and schedules itself again after that pattern's length and gap, so one call
 * keeps the chain going. The flag spawnIsActive stops the laying but not the chain. OnPrewarmStage
 * fills the road ahead of the chain, and each pattern laid goes through Lay and MakeCubeEnemy. The
 * pools and the blackboard are fetched on first use, and the pattern list follows the environment.
 */
#include "enemies/enemy_spawner.h"

#include "data/all_stats.h"
#include "data/difficulty/difficulty.h"
#include "enemies/cube_pool.h"
#include "enemies/enemy_blackboard.h"
#include "enemies/families/enemy_classic.h"
#include "enemies/pattern_library.h"
#include "engine/math/random.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/world/environment.h"

namespace Morvale::Halcyn::Enemies {

namespace {

// Debris is taken back once it is this low, or this far back.
constexpr float debrisFloor = -10;
constexpr float debrisRearLimit = -1;

} // namespace

CubePool& EnemySpawner::CubePool() {
    if (!cubePool)
        cubePool = Pool->Get<Enemies::CubePool>();
    return *cubePool;
}

MultiPool& EnemySpawner::EntityEnemyPool() {
    if (!enemyEntityPool)
        enemyEntityPool = Pool->Get<MultiPool>();
    return *enemyEntityPool;
}

EnemyBlackboard& EnemySpawner::Blackboard() {
    if (!blackboard)
        PrepareBlackboard();
    return *blackboard;
}

void EnemySpawner::PrepareBlackboard() {
    // Must be set before SetListEnemyPattern, which asks for Blackboard() and would otherwise come
    // back here without end.
    blackboard = Difficulty::GetData<EnemyBlackboard>();
    EntityEnemyPool().Initialize(blackboard->enemyList);
    SetListEnemyPattern(Game::Environment::Current());
}

void EnemySpawner::SetListEnemyPattern(const Game::Environment& environment) {
    Blackboard().patternList = PatternLibrary::Shipped().Resolve(environment.CurrentEnemyPattern());
}

void EnemySpawner::SpawnPattern() {
    SelectPattern();
    ReadPattern();
    // Spacing reads the size of the pattern just selected, so this has to come last. It is
    // scheduled even if nothing was laid.
    SchedulePattern(Spacing());
}

void EnemySpawner::SchedulePattern(float worldUnits) {
    StartDistanceEvent(*this, &EnemySpawner::SpawnPattern, ToMeters(worldUnits));
}

float EnemySpawner::Spacing() {
    const float gap = MathExpressionSolver::ParseSafely(Blackboard().distanceBetween, StagesCompleted());
    // A gap of 20 after a pattern of size 30 puts the next one 50 units on.
    return gap + static_cast<float>(patternToRead ? patternToRead->size : 0);
}

void EnemySpawner::SelectPattern() {
    auto& list = Blackboard().patternList;
    int candidates = static_cast<int>(list.size());
    // Keeps the same pattern from coming twice running, by moving the last one to the end and out
    // of the draw. With B last, [A, B, C] becomes [A, C, B] and only A and C are drawn. A lone
    // pattern may repeat, and after a change of list a pattern that is not in it excludes nothing.
    if (const auto last = std::ranges::find(list, patternToRead); last != list.end() && candidates > 1) {
        std::rotate(last, last + 1, list.end());
        --candidates;
    }
    patternToRead = list.empty() ? nullptr : list[static_cast<std::size_t>(Random::Range(0, candidates))];
}

void EnemySpawner::ReadPattern(Vec3 deltaPos) {
    if (spawnIsActive && patternToRead)
        Lay(*patternToRead, deltaPos);
}

void EnemySpawner::Lay(const EnemyPattern& pattern, Vec3 deltaPos) {
    // A cell's y is a distance along z: row 5 with a deltaPos of -40 stands 35 units nearer than
    // its lane's spawn point.
    for (const auto& [position, enemyCube] : pattern.GetList())
        MakeCubeEnemy(enemyCube, 0, LanePosition(position.x) + Vec3(0, 0, position.y) + deltaPos);
}

Vec3 EnemySpawner::LanePosition(int lane) const {
    // Throws for a lane without a spawn point.
    return spawnLanes.at(static_cast<std::size_t>(lane))->Position();
}

EnemyCube& EnemySpawner::MakeCubeEnemy(std::type_index enemyType, float speed, Vec3 spawnPosition) {
    // Throws if the pooled type is not made of cubes.
    auto& enemy = dynamic_cast<EnemyCube&>(EntityEnemyPool().Get(enemyType));
    enemy.Make(*this, speed, spawnPosition);
    return enemy;
}

std::vector<Ref<EnemyCube>> EnemySpawner::SpawnTutorialEnemies(const std::vector<int>& lanes, Vec3 deltaPos,
                                                               const Tracked& listener,
                                                               const std::function<void()>& onPool) {
    std::vector<Ref<EnemyCube>> enemies;
    for (const int lane : lanes) {
        EnemyCube& enemy = MakeCubeEnemy(typeid(EnemyClassic), 0, LanePosition(lane) + deltaPos);
        // Connected for each spawn, since OnPool is emptied when a life ends. The handler runs
        // once for each enemy, not once for the group.
        enemy.OnPool.Connect(listener, onPool);
        enemies.emplace_back(enemy);
    }
    return enemies;
}

std::vector<EnemyCube*> EnemySpawner::LiveEnemies() const {
    return enemyContainer->FindAllInChildren<EnemyCube>();
}

void EnemySpawner::OnStageTransition(bool begins) {
    // Only the laying pauses during a transition; distance events already scheduled still run.
    spawnIsActive = !begins;
    if (!begins)
        SetListEnemyPattern(Game::Environment::Next());
}

void EnemySpawner::OnPrewarmStage(SpawnerType type, float distance) {
    if (type != SpawnerType::EnemySpawner)
        return;
    // A positive distance is road to fill at once. Zero or less is a wait: -25 switches the laying
    // on after 25 world units.
    spawnIsActive = distance > 0;
    if (spawnIsActive)
        Prewarm(distance);
    else
        StartDistanceEvent(
            *this, [this] { spawnIsActive = true; }, ToMeters(-distance));
}

void EnemySpawner::Prewarm(float distance) {
    // Works from the spawn points back towards the ship. With a spacing of 40 and a distance of
    // 100, patterns start at -40, -80 and -120, so the last may reach past the distance.
    for (float filled = 0; filled < distance;) {
        SelectPattern();
        if (!patternToRead)
            return;
        const float spacing = Spacing();
        // Written as a negation so that NaN is caught too. Without progress in `filled` the loop
        // would not end.
        if (!(spacing > 0)) {
            Log::Error("The enemy pattern \"{}\" and its gap take up no road", patternToRead->name);
            return;
        }
        filled += spacing;
        ReadPattern({0, 0, -filled});
    }
}

void EnemySpawner::PoolAllCube() {
    PoolDebris([](Vec3) { return true; });
}

void EnemySpawner::CheckCubeOutOfMap() {
    PoolDebris([](Vec3 position) { return position.z <= debrisRearLimit || position.y <= debrisFloor; });
}

void EnemySpawner::PoolDebris(bool (*due)(Vec3 position)) {
    // Pooling a piece can take it out of the container, so the walk over the children is finished
    // before the first one goes.
    std::vector<Cube*> finished;
    for (const Object& piece : physicCubeContainer->Children())
        if (due(piece.Position()))
            finished.push_back(piece.Find<Cube>());
    for (Cube* cube : finished)
        CubePool().Add(cube);
}

void EnemySpawner::OnWake() {
    Subscribe(*this, Event::OnSpawnerStageTransition, [this](bool begins, float) { OnStageTransition(begins); });
    Subscribe(*this, Event::OnEnemySpawnToggled, &EnemySpawner::SetSpawnIsActive);
    Subscribe(*this, Event::OnPrewarmStage, &EnemySpawner::OnPrewarmStage);
    // Starts the chain for a player whose tutorial was not yet over in OnFirstFrame.
    Subscribe(*this, Event::OnTutorialCompleted, [this] { SchedulePattern(0); });
}

void EnemySpawner::OnFirstFrame() {
    if (AllStats::Global().FTUE.tutorialOver)
        SchedulePattern(0);
    PoolAllCube();
}

void EnemySpawner::OnDestroy() {
    Unsubscribe(*this, Event::OnSpawnerStageTransition);
    Unsubscribe(*this, Event::OnEnemySpawnToggled);
    Unsubscribe(*this, Event::OnPrewarmStage);
    Unsubscribe(*this, Event::OnTutorialCompleted);
}

} // namespace Morvale::Halcyn::Enemies
