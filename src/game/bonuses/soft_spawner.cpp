/*
 * Chooses random patterns of pickups and lays them as the ground passes. Regular patterns come
 * from the distance event of OnFirstFrame and from OnPrewarmStage, which fills the road for a
 * stage; SetInTransition swaps them for transition patterns. These routes meet in Lay, which hands
 * PatternSpawner a function that takes pickups from the pool. spawnerActive gates the regular
 * patterns, isSpawnerActive both kinds.
 */
#include "game/bonuses/soft_spawner.h"

#include "data/difficulty/difficulty.h"
#include "engine/math/random.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/bonuses/soft_bonus.h"

namespace Morvale::Halcyn::Game {

namespace {

// The list must not be empty; the callers test that.
const Pattern& AnyOf(const std::vector<Pattern>& patterns) {
    return patterns[static_cast<std::size_t>(Random::Range(0, static_cast<int>(patterns.size())))];
}

bool CoinToss() {
    return Random::Value() > 0.5f;
}

} // namespace

SoftSpawner& SoftSpawner::Instance() {
    return *Global<Ref<SoftSpawner>>();
}

void SoftSpawner::OnWake() {
    Global<Ref<SoftSpawner>>() = *this;
    bonusBlackboard = Difficulty::GetData<BonusBlackboard>();
    Subscribe(*this, Event::OnSpawnerStageTransition, &SoftSpawner::OnStageTransition);
    Subscribe(*this, Event::OnPrewarmStage, &SoftSpawner::OnPrewarmStage);
}

void SoftSpawner::OnFirstFrame() {
    const auto spawn = [this] { SpawnRandomPattern(Vec3(0)); };
    // The distance is drawn once, while the switches are tested at each call of spawn.
    StartDistanceEvent(*this, spawn, ToMeters(SpawnDistance().RandomValue()), true, true);
}

void SoftSpawner::SpawnRandomPattern(Vec3 offset) {
    if (!spawnerActive || !isSpawnerActive || patterns().empty())
        return;
    const Pattern& pattern = AnyOf(patterns());
    // Drawn in separate statements, since the order in which arguments are evaluated is not fixed.
    const bool horizontalReverse = CoinToss();
    const bool verticalReverse = CoinToss();
    Lay(pattern, horizontalReverse, verticalReverse, offset);
}

void SoftSpawner::SpawnRandomTransitionPattern() {
    if (isSpawnerActive && !transitionPatterns.empty())
        Lay(AnyOf(transitionPatterns), false, false, Vec3(0));
}

void SoftSpawner::Lay(const Pattern& pattern, bool horizontalReverse, bool verticalReverse, Vec3 offset) {
    const auto make = [this]() -> Object& { return pool->Get().GetObject(); };
    PatternSpawner::SpawnPatternOnRandomLane(*this, pattern, make, *softContainer, spawnLanes, horizontalReverse,
                                             verticalReverse, offset);
}

void SoftSpawner::OnPrewarmStage(SpawnerType type, float distance) {
    if (type != SpawnerType::SoftSpawner)
        return;
    spawnerActive = distance > 0;
    // A distance of -2 keeps the regular patterns off until ToMeters(2) has been covered.
    if (!spawnerActive) {
        const auto resume = [this] { spawnerActive = true; };
        StartDistanceEvent(*this, resume, -ToMeters(distance));
    }
    // Draws of 30, 40 and 35 for a distance of 100 lay patterns at 30, 70 and 105, as the test
    // comes before the draw. The draws must be above zero for the loop to end.
    for (float covered = 0; covered < distance;) {
        covered += SpawnDistance().RandomValue();
        SpawnRandomPattern(-Axis::forward * covered);
    }
}

void SoftSpawner::OnStageTransition(bool begins, float distance) {
    const auto onArrival = [this, begins] { SetInTransition(begins); };
    StartDistanceEvent(*this, onArrival, ToMeters(distance));
}

void SoftSpawner::SetInTransition(bool value) {
    spawnerActive = !value;
    // Ends the previous event first, so that two do not lay rewards side by side.
    if (stageRewardAbort)
        stageRewardAbort->Abort();
    if (value)
        stageRewardAbort = StartDistanceEvent(*this, &SoftSpawner::SpawnRandomTransitionPattern,
                                              distanceBetweenSoftTransition, true, true);
}

} // namespace Morvale::Halcyn::Game
