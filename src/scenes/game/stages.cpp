/*
 * Sets up the course of a run: two lines from which enemies and softs are spawned, and the object
 * that manages stages, speed and score. Distances and countdown values come from the game's
 * tuning, while stage length and speed growth come from the current difficulty. The lines are made
 * first because StageManager takes them as parents.
 */
#include "scenes/game/game_scene.h"

#include "data/difficulty/difficulty.h"
#include "data/profile/score_in_game.h"
#include "engine/audio/audio_source.h"
#include "game/world/stage_manager.h"
#include "game/world/stage_speed_increase.h"
#include "game/world/world_blackboard.h"

namespace Morvale::Halcyn::Scenes {

using namespace Game;

namespace {

Object& AddSpawnerLine(Scene& scene, std::string name, const AssetNode& distance) {
    Object& line = scene.AddObject(std::move(name));
    // The line stands straight ahead of the world's origin; a distance of 80, say, puts it 80
    // units along the forward axis.
    line.SetPosition(Axis::forward * distance.Positive());
    return line;
}

} // namespace

void BuildStages(GameScene& game) {
    const AssetNode tuning = game.tuning["stages"];
    const auto& pace = Difficulty::GetData<WorldBlackboard>();
    game.enemyLanes = AddSpawnerLine(game.scene, "EnemyLanes", tuning["enemySpawnerDistance"]);
    game.softLanes = AddSpawnerLine(game.scene, "SoftLanes", tuning["softSpawnerDistance"]);

    Object& object = game.scene.AddObject("Stages");
    auto& stages = object.Add<StageManager>();
    stages.stageTime = pace.stageTime;
    stages.transitionTime = tuning["transitionTime"].Positive();
    stages.countdownTime = tuning.Get<int>("countdownTime");
    stages.additionnalTime = tuning.Get<int>("additionnalTime");
    stages.prewarmTime = tuning.Get<int>("prewarmTime");
    stages.stageCompletKeyTexts = {"STAGE_COMPLETE", "STAGE_SPEED_UP"};
    stages.enemyLanesParent = game.enemyLanes;
    stages.softLanesParent = game.softLanes;
    stages.audioSource = object.Add<AudioSource>();
    stages.stageEndclip = AudioClip::Sound("stage_end");
    stages.countdownBeginClip = AudioClip::Sound("stage_countdown");
    // Kept in the game scene, like the two lanes above, so that code outside this function can
    // reach them.
    game.stageManager = stages;

    object.Add<StageSpeedIncrease>().speedIncreaseFormula = pace.speedIncreaseFormula;
    object.Add<ScoreInGame>();
}

} // namespace Morvale::Halcyn::Scenes
