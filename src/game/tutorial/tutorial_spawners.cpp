/*
 * Runs the tutorial's enemies and pickups from its next-stage signal. For enemies, callbacks only
 * raise two flags, and OnFrame later judges the row from them: repeat the stage or count the
 * avoidance. For pickups, each stage switches the spawner on or off, while a static spawn offset
 * holds from waking until the tutorial ends or is skipped.
 */
#include "game/tutorial/tutorial_spawners.h"

#include "data/all_stats.h"
#include "enemies/enemy_cube.h"
#include "enemies/enemy_spawner.h"
#include "engine/render/mesh_renderer.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/bonuses/soft_spawner.h"
#include "presentation/effects/tutorial_visuals.h"

namespace Morvale::Halcyn::Game {

void TutorialEnemySpawner::OnAwake() {
    tutorial->OnNextStage.Connect(*this, &TutorialEnemySpawner::OnNextStage);
    enemySpawner->PrepareBlackboard();
}

void TutorialEnemySpawner::OnFirstFrame() {
    Subscribe(*this, Event::OnTutoEnemyThrough, &TutorialEnemySpawner::OnEnemyThrough);
}

void TutorialEnemySpawner::OnNextStage() {
    if (const auto* stage = tutorial->CurrentStage(); stage && stage->spawnEnemy())
        SpawnEnemy(*stage);
}

void TutorialEnemySpawner::SpawnEnemy(const Tutorial::TutorialStage& stage) {
    // The first cube back in its pool may have the stage repeated before the rest of its row follow.
    const auto onPool = [this, row = ++rowsSpawned] {
        if (row == rowsSpawned)
            OnCrossEnemy();
    };
    currentEnemies = enemySpawner->SpawnTutorialEnemies(stage.spawnEnemyLanes, stage.spawnEnemyPosDelta, *this, onPool);
    // The animator may call back after this component is gone, so the lambda holds a Ref to test
    // instead of a bare this.
    materialAnimator->PlayAnimation([self = Ref(*this)](const MaterialPtr& material) {
        if (self)
            self->SwitchEnemyMaterial(material);
    });
    crossedEnemy = enemyCollided = false;
}

void TutorialEnemySpawner::SwitchEnemyMaterial(const MaterialPtr& material) {
    for (const auto& enemy : currentEnemies)
        for (auto* renderer : enemy->GetObject().FindAllInChildren<MeshRenderer>(Search::IncludeInactive))
            renderer->material = material;
}

void TutorialEnemySpawner::OnFrame() {
    if (!std::exchange(crossedEnemy, false))
        return;
    // A touch alone changes nothing; it is judged once a cube of the row is back in its pool.
    if (std::exchange(enemyCollided, false))
        tutorial->RepeatStage();
    else
        AllStats::CurrentRun().tutorialAvoidEnemy.single = 1;
}

void TutorialSoftSpawner::OnAwake() {
    tutorial->OnNextStage.Connect(*this, &TutorialSoftSpawner::OnNextStage);
    tutorial->OnTutorialEnd.Connect(*this, &TutorialSoftSpawner::OnTutorialEnd);
    softSpawner->SetSpawnActive(false);
    PatternSpawner::spawnDelta() = {0, 0, -moveSoftCloser};
}

void TutorialSoftSpawner::OnNextStage() {
    const auto* stage = tutorial->CurrentStage();
    softSpawner->SetSpawnActive(stage && stage->spawnSoft);
}

void TutorialSoftSpawner::OnTutorialEnd() {
    // The offset is static and outlives this component, so without this line later spawns would
    // stay shifted.
    PatternSpawner::spawnDelta() = Vec3(0);
}

} // namespace Morvale::Halcyn::Game
