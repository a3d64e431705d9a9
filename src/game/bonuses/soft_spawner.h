#pragma once

#include "framework/events/game_event.h"
#include "framework/shared_types.h"
#include "game/bonuses/bonus_blackboard.h"

namespace Morvale::Halcyn::Game {

class SoftPool;

/// Lays patterns of pickups at a steady distance, and richer ones between two stages.
class SoftSpawner final : public Component {
public:
    /// The one that woke last; throws when there is none.
    static SoftSpawner& Instance();

    PatternSpawner::Lanes spawnLanes;
    Ref<Object> softContainer;
    Ref<SoftPool> pool;
    std::vector<Pattern> transitionPatterns;
    float distanceBetweenSoftTransition = 0; ///< metres
    bool isSpawnerActive = true;             ///< the master switch

    const MinMaxFloat& SpawnDistance() const { return bonusBlackboard->spawnDistance; }
    const std::vector<Pattern>& patterns() const { return bonusBlackboard->patterns; }

    /// Switches the regular patterns alone. They are off until a stage is prewarmed.
    void SetSpawnActive(bool active) { spawnerActive = active; }

    void OnWake() override;
    void OnFirstFrame() override;

private:
    void SpawnRandomPattern(Vec3 offset);
    void SpawnRandomTransitionPattern();
    void Lay(const Pattern& pattern, bool horizontalReverse, bool verticalReverse, Vec3 offset);
    void OnPrewarmStage(SpawnerType type, float distance);
    void OnStageTransition(bool begins, float distance);
    void SetInTransition(bool value);

    Ref<BonusBlackboard> bonusBlackboard;
    GameEventHandle stageRewardAbort;
    bool spawnerActive = false;
};

} // namespace Morvale::Halcyn::Game
