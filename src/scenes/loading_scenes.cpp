/*
 * Builds the three scenes that stand between the player and the menus or a run: the splash, the
 * wait for the profile, and the short stop before a run. Each builder puts its screen and its
 * state into the scene first and adds the state machine last.
 */
#include "scenes/loading_scenes.h"

#include "engine/audio/audio_source.h"
#include "framework/states/state_machine_behaviour.h"
#include "game/flow/loading_states.h"
#include "game/flow/splash_screen_loader.h"
#include "scenes/menu/shared_panels.h"
#include "scenes/services.h"
#include "scenes/theme/theme.h"
#include "ui/panels/generic_states.h"

namespace Morvale::Halcyn::Scenes {

void BuildPreLoadingScene(Scene& scene) {
    BuildServices(scene);

    Object& splash = Theme::Screen(scene, "Splash", Theme::Layer::Loading);
    auto& loader = splash.Add<Game::SplashScreenLoader>();
    loader.audioSource = splash.Add<AudioSource>();
    loader.duringSplashScreen = AudioClip::Sound("splash");
    // A night-coloured sheet laid over the splash, which the loader gets as an object to switch.
    loader.hider = AddRect(splash, "Hider").Add<Image>(Theme::Palette::night).GetObject();

    splash.Add<Game::PreLoading>();
    AddStateMachine(scene);
}

void BuildLoadingScene(Scene& scene) {
    Theme::LoadingScreen(scene);
    // One step above the loading screen's layer; otherwise the save conflict panel could be
    // covered by the very screen it interrupts.
    Theme::Panels(scene).GetObject().Get<Canvas>().sortOrder = static_cast<int>(Theme::Layer::Loading) + 1;
    AddSaveConflictPanel(scene);
    scene.AddObject("States").Add<Game::LoadingState>();
    AddStateMachine(scene);
}

void BuildLoadingGameScene(Scene& scene) {
    Theme::LoadingScreen(scene);
    scene.AddObject("States").Add<UI::GenericSelfTransitionState>();
    AddStateMachine(scene);
}

} // namespace Morvale::Halcyn::Scenes
