/*
 * Plays the splash screen with its sound frame by frame, then uncovers the scene and signals the
 * end one frame later.
 */
#include "game/flow/splash_screen_loader.h"

#include "engine/audio/audio_source.h"
#include "engine/render/splash_screen.h"

namespace Morvale::Halcyn::Game {

Signal<>& SplashScreenLoader::OnSplashScreenFinished() {
    // The local type gives this signal its own slot in Global, shared by all callers.
    struct Finished : Signal<> {};
    return Global<Finished>();
}

Routine SplashScreenLoader::ShowCR() {
    co_await NextFrame{};
    co_await NextFrame{};

    SplashScreen::Begin();
    audioSource->PlayOneShot(duringSplashScreen);
    while (!SplashScreen::IsFinished()) {
        SplashScreen::Draw();
        co_await NextFrame{};
    }

    hider->SetActive(false);
    co_await NextFrame{};
    OnSplashScreenFinished()();
}

} // namespace Morvale::Halcyn::Game
