#pragma once

#include "framework/prelude.h"

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace Morvale::Halcyn::Game {

/// Shows the title card and announces its end.
class SplashScreenLoader : public Component {
public:
    static Signal<>& OnSplashScreenFinished();

    Ref<AudioClip> duringSplashScreen;
    Ref<AudioSource> audioSource;
    Ref<Object> hider; ///< covers the screen until the card is over

    void OnFirstFrame() override { StartRoutine(ShowCR()); }

private:
    Routine ShowCR();
};

} // namespace Morvale::Halcyn::Game
