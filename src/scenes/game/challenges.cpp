/*
 * Adds the statistics, the tutorial and the run's challenges to the game scene, in that order. The
 * tutorial's behaviours share the single shipped Tutorial, whose events link the gyro check and
 * the game state. They also take the spawners, the gyro checker and the game state from the
 * GameScene, so those must be built first.
 */
#include "scenes/game/game_scene.h"

#include "data/all_stats.h"
#include "engine/assets/assets.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/challenges/challenge_objectives.h"
#include "game/challenges/stats_observer.h"
#include "game/controls/gyro_checker.h"
#include "game/flow/game_state.h"
#include "game/tutorial/tutorial_challenge_maker.h"
#include "game/tutorial/tutorial_spawners.h"
#include "game/tutorial/tutorial_stats_observer.h"
#include "scenes/challenges.h"

namespace Morvale::Halcyn::Scenes {

using namespace Game;

namespace {

// Gives each behaviour the same Tutorial before returning it, so callers set just what is
// particular to it. The stats observer is added without this helper and gets its tutorial by hand.
template <std::derived_from<TutorialBehaviour> T>
T& AddBehaviour(Object& object) {
    T& behaviour = object.Add<T>();
    behaviour.tutorial = Tutorial::Shipped();
    return behaviour;
}

void ConnectTutorial(GameScene& game) {
    Tutorial& tutorial = Tutorial::Shipped();
    // The two connections form a loop: before the tutorial starts the checker runs, and if it
    // reports that analog controls are needed, the tutorial is told.
    tutorial.OnTutorialPreStart.Connect(*game.gyroChecker, &GyroChecker::StartChecker);
    game.gyroChecker->onForceAnalog.Connect(tutorial, &Tutorial::ForceAnalog);

    // The tutorial may end behind the pause panel, where the game state would not hear of it.
    GameState& state = *game.gameState;
    // Does nothing unless endAfter is set. Otherwise the end is held back until GameActive is
    // true; the predicate reads the statistics afresh at each test, so it notices when the run
    // resumes.
    tutorial.OnTutorialEnd.Connect(state, [&state, &tutorial] {
        const auto flying = [] { return AllStats::Temporary().GameActive; };
        if (tutorial.endAfter)
            PredicatedEvent(state, flying, &GameState::EndNow);
    });
}

// The regular observer is made by the caller and passed in, so that the tutorial's observer can
// refer to it.
void AddTutorial(GameScene& game, StatsObserver& regularObserver) {
    const AssetNode tuning = Assets::Json(Tutorial::shippedFile);
    Object& object = game.scene.AddObject("Tutorial");
    ConnectTutorial(game);

    auto& enemies = AddBehaviour<TutorialEnemySpawner>(object);
    enemies.enemySpawner = game.enemySpawner;
    enemies.materialAnimator = game.tutorialMaterialAnimator;

    auto& pickups = AddBehaviour<TutorialSoftSpawner>(object);
    pickups.softSpawner = game.softSpawner;
    pickups.moveSoftCloser = tuning.Get<int>("moveSoftCloser");

    auto& observer = object.Add<TutorialStatsObserver>();
    observer.regularObserver = regularObserver;
    observer.tutorial = Tutorial::Shipped();
    observer.turnThreshold = tuning["turnThreshold"].Positive();
    observer.brakeThreshold = tuning["brakeThreshold"].Positive();

    // Last: it starts the first stage as it wakes.
    auto& maker = AddBehaviour<TutorialChallengeMaker>(object);
    // The objectives come from the same file as the tuning above, here loaded as a typed asset.
    maker.objectives = Assets::Load<ChallengeObjectives>(Tutorial::shippedFile);
    maker.delayBetweenChallenges = tuning.Get<float>("delayBetweenChallenges");
}

} // namespace

void BuildChallenges(GameScene& game) {
    // The tutorial first, so that no real challenge is drawn only to be replaced by its own.
    AddTutorial(game, game.scene.AddObject("Statistics").Add<StatsObserver>());
    AddRunChallenges(game.scene);
}

} // namespace Morvale::Halcyn::Scenes
