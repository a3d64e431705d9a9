/*
 * Brings up the game's process-wide state on top of a freshly made runtime, and quits that runtime
 * when the application ends.
 */
#include "app/application.h"

#include "data/difficulty/difficulty.h"
#include "enemies/enemy_blackboard.h"
#include "framework/layers.h"
#include "framework/states/state_manager.h"
#include "framework/utils/fix_culture_runtime.h"
#include "framework/utils/loading_chronometer.h"
#include "game/bonuses/bonus_blackboard.h"
#include "game/challenges/challenge_objectives.h"
#include "game/flow/splash_screen_loader.h"
#include "game/world/environment.h"
#include "game/world/world_blackboard.h"
#include "presentation/music/music_data.h"
#include "scenes/catalogue.h"
#include "scenes/looks/ship_models.h"

namespace Morvale::Halcyn::App {

Application::Application(Platform::Services services, Settings settings, IVec2 screenSize)
    : runtime(std::move(services), screenSize) {
    // The member `runtime` is complete by now. The settings go in ahead of the other steps, so
    // that whatever reads them later finds the caller's values.
    Global<Settings>() = std::move(settings);
    Layers::ApplyCollisionRules();
    FixCultureRuntime::FixCulture();
    LoadingChronometer::Init();
    Scenes::RegisterShipModels();
    Difficulty::RegisterType<Presentation::MusicBlackboard>();
    Difficulty::RegisterType<Game::WorldBlackboard>();
    Difficulty::RegisterType<Game::EnvironmentsList>();
    Difficulty::RegisterType<Game::ChallengeObjectives>();
    Difficulty::RegisterType<Game::BonusBlackboard>();
    Difficulty::RegisterType<Enemies::EnemyBlackboard>();
    // Stands after the registrations above; a further type belongs with them, ahead of this call.
    Difficulty::Initialize(Game::SplashScreenLoader::OnSplashScreenFinished());
    Scenes::RegisterScenes();
    StateManager::Initialize();
}

Application::~Application() {
    // This body runs before the member `runtime` is destroyed, so the quit still finds it whole.
    runtime.Quit();
}

} // namespace Morvale::Halcyn::App
