/*
 * Collects the states of a run on one object and sets the crash and revive states from the run
 * tuning. The init and game states are also stored in `game` for the parts built later. The ship
 * and the stage manager must be set beforehand, because both are used here.
 */
#include "scenes/game/game_scene.h"

#include "game/controls/control_values.h"
#include "game/flow/crash_states.h"
#include "game/flow/game_state.h"
#include "game/flow/loading_states.h"
#include "game/flow/pre_run_states.h"
#include "game/world/stage_manager.h"
#include "scenes/theme/theme.h"
#include "ui/dialogs/loading_canvas.h"

namespace Morvale::Halcyn::Scenes {

using namespace Game;

namespace {

void AddPreRunStates(GameScene& game, Object& states) {
    states.Add<LoadingGameState>();
    states.Add<ControlsPromptState>();

    game.initState = states.Add<InitState>();
    game.initState->controlValues = game.ship->Get<ControlValues>();

    // The stage manager lays out the run on its first frame, which must come after the reset.
    StageManager& stages = *game.stageManager;
    // Kept disabled until `onReset` fires, which holds back its first frame.
    stages.SetEnabled(false);
    game.initState->onReset.Connect(stages, [&stages] { stages.SetEnabled(true); });
}

void AddCrashStates(const AssetNode& tuning, Object& states) {
    states.Add<CrashState>().inTransitionCurve = tuning["crash"].Get<Curve>("timeScale");

    auto& revive = states.Add<ReviveState>();
    revive.waveSpeed = tuning["revive"]["waveSpeed"].Positive();
    revive.waveMaxSize = tuning["revive"]["waveMaxSize"].Positive();
    revive.dislocatePower = tuning["revive"].Get<int>("dislocatePower");
}

} // namespace

void BuildFlow(GameScene& game) {
    Object& states = game.scene.AddObject("States");
    AddPreRunStates(game, states);
    game.gameState = states.Add<GameState>();
    AddCrashStates(game.tuning, states);
    states.Add<ReplayState>();
    states.Add<UI::LoadingDestructor>();

    // Called for what they put in the scene; the results are dropped. The HUD and the end-run
    // panel call `Transitions` and `Panels` again to use theirs.
    Theme::Panels(game.scene);
    Theme::Transitions(game.scene);
    Theme::InGameCurrencyBar(game.scene);
}

} // namespace Morvale::Halcyn::Scenes
