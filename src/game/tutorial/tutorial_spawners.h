#pragma once

#include "engine/render/material.h"
#include "game/tutorial/tutorial.h"

namespace Morvale::Halcyn::Enemies {
class EnemyCube;
class EnemySpawner;
} // namespace Morvale::Halcyn::Enemies

namespace Morvale::Halcyn::Presentation {
class TutorialMaterialAnimator;
}

namespace Morvale::Halcyn::Game {

class SoftSpawner;

/// Lays a stage's row of enemies, and lays it again until the ship gets past without touching one.
class TutorialEnemySpawner final : public TutorialBehaviour {
public:
    Ref<Enemies::EnemySpawner> enemySpawner;
    Ref<Presentation::TutorialMaterialAnimator> materialAnimator;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void OnAwake() override;
    void OnNextStage();
    void SpawnEnemy(const Tutorial::TutorialStage& stage);
    void SwitchEnemyMaterial(const MaterialPtr& material);
    void OnCrossEnemy() { crossedEnemy = true; }
    void OnEnemyThrough() { enemyCollided = true; }

    int rowsSpawned = 0;
    bool crossedEnemy = false;
    bool enemyCollided = false;
    std::vector<Ref<Enemies::EnemyCube>> currentEnemies;
};

/// Lets pickups come only in the stages that ask for them, and from nearer than usual.
class TutorialSoftSpawner final : public TutorialBehaviour {
public:
    Ref<SoftSpawner> softSpawner;
    int moveSoftCloser = 0; ///< world units

private:
    void OnAwake() override;
    void OnSkip() override { OnTutorialEnd(); }
    void OnNextStage();
    void OnTutorialEnd();
};

} // namespace Morvale::Halcyn::Game
