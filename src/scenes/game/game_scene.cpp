#include "scenes/game/game_scene.h"

#include "engine/assets/assets.h"
#include "framework/states/state_machine_behaviour.h"

namespace Morvale::Halcyn::Scenes {

void BuildGameScene(Scene& scene) {
    GameScene game{scene, Assets::Json("run/run.json")};
    BuildShip(game);
    BuildShipEffects(game);
    BuildCamera(game);
    BuildControls(game);
    BuildRoad(game);
    BuildScenery(game);
    BuildDeadZoneWarning(game);
    BuildStages(game);
    BuildRunSounds(game);
    BuildEnemies(game);
    BuildFlow(game);
    BuildBonuses(game);
    BuildBonusSelector(game);
    BuildPickups(game);
    BuildChallenges(game);
    BuildHud(game);
    BuildHudChallenges(game);
    BuildPauseScreen(game);
    BuildDebugScreen(game);
    BuildDeathScreen(game);
    BuildEndRunPopup(game);

    // Components run in creation order. The machine drives the game tick, which must see this frame's input.
    AddStateMachine(scene);
}

} // namespace Morvale::Halcyn::Scenes
