#pragma once

#include "framework/prelude.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Image;
} // namespace Engine

namespace Morvale::Halcyn::Game {

/// The owner of the bus event `OnClickPause`.
class HUD final : public Component {
public:
    void OnClickPause();

    void OnFirstFrame() override;
};

/// Shows the HUD while the ship flies. It stands outside the HUD's object, which it switches.
class HUDActivator final : public Component {
public:
    Ref<CanvasGroup> hud;
    /// For the display of the challenge's objectives, once the HUD is active.
    Signal<> onShowChallenges;

    /// With `hideInstead` only the alpha changes.
    void SetHUDActive(bool active, bool hideInstead, bool showChallenges);

    void OnWake() override;
};

/// Makes sure that no unfinished fade covers the run once its countdown starts.
class SecurityScreenClearer final : public Component {
public:
    Ref<Animator> fadeAnimator;
    Ref<Image> fadeImage;

    void ClearScreen();

    void OnWake() override;
};

} // namespace Morvale::Halcyn::Game
