#pragma once

#include "engine/assets/asset_node.h"
#include "engine/scene/scene.h"
#include "framework/prelude.h"

namespace Engine {
class LayoutRect;
}

namespace Morvale::Halcyn::Enemies {
class EnemySpawner;
}

namespace Morvale::Halcyn::Game {
class Collision;
class GameState;
class GyroChecker;
class HUDActivator;
class InitState;
class ShipPrefabsLoader;
class SoftSpawner;
class StageManager;
class World;
} // namespace Morvale::Halcyn::Game

namespace Morvale::Halcyn::Presentation {
class TutorialMaterialAnimator;
}

namespace Morvale::Halcyn::Scenes {

/// What the parts of the game scene share. Each is set by the part named beside it, for the parts built later.
struct GameScene {
    Scene& scene;
    AssetNode tuning; ///< run/run.json

    Ref<Object> ship{};                                                     ///< ship: the root, which rolls
    Ref<Game::ShipPrefabsLoader> shipLoader{};                              ///< ship
    Ref<Game::Collision> collision{};                                       ///< ship
    Ref<Presentation::TutorialMaterialAnimator> tutorialMaterialAnimator{}; ///< ship effects
    Ref<Object> cameraRig{};                   ///< camera: follows the ship and rolls with it
    Ref<Object> camera{};                      ///< camera: looks from the rig
    Ref<Game::GyroChecker> gyroChecker{};      ///< controls
    Ref<Game::World> world{};                  ///< road
    Ref<Object> enemyLanes{};                  ///< stages: on the enemy spawner's line, for its lanes
    Ref<Object> softLanes{};                   ///< stages: the same for the pickups
    Ref<Game::StageManager> stageManager{};    ///< stages
    Ref<Enemies::EnemySpawner> enemySpawner{}; ///< enemies
    Ref<Game::InitState> initState{};          ///< flow
    Ref<Game::GameState> gameState{};          ///< flow
    Ref<Game::SoftSpawner> softSpawner{};      ///< pickups
    Ref<LayoutRect> hud{};                     ///< hud: inactive until the run starts
    Ref<LayoutRect> hudObjective{};            ///< hud: the row that stands in for the score when an objective is met
    Ref<Game::HUDActivator> hudActivator{};    ///< hud
};

void BuildGameScene(Scene& scene);

// Its parts, one a file.

void BuildShip(GameScene& game);
void BuildShipEffects(GameScene& game);
void BuildCamera(GameScene& game);
void BuildControls(GameScene& game);
void BuildRoad(GameScene& game);
void BuildScenery(GameScene& game);
void BuildDeadZoneWarning(GameScene& game);
void BuildStages(GameScene& game);
void BuildRunSounds(GameScene& game);
void BuildEnemies(GameScene& game);
void BuildFlow(GameScene& game);
void BuildBonuses(GameScene& game);
void BuildBonusSelector(GameScene& game);
void BuildPickups(GameScene& game);
void BuildChallenges(GameScene& game);
void BuildHud(GameScene& game);
void BuildHudChallenges(GameScene& game);
void BuildHudBonuses(GameScene& game); ///< called by `BuildHud`
void BuildPauseScreen(GameScene& game);
void BuildDebugScreen(GameScene& game);
void BuildDeathScreen(GameScene& game);
void BuildEndRunPopup(GameScene& game);

} // namespace Morvale::Halcyn::Scenes
