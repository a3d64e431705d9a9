#pragma once

#include "engine/canvas/sprite.h"
#include "engine/render/material.h"
#include "framework/prelude.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Image;
} // namespace Engine

namespace Morvale::Halcyn::Game {

/// Shows how near the dead zone is; every rate runs from 0, safe, to 1, caught.
class DeadZoneEffect : public Component {
public:
    static constexpr std::string_view shaderColor = "_Color";
    static constexpr std::string_view animWarningKey = "warning";

    Ref<Image> deadZoneEffect;
    std::vector<Sprite> glitchSprite; ///< cycled on that image
    MaterialPtr deadZoneMaterial;
    Ref<CanvasGroup> warningCanvasGroup;
    float spriteTransitionDelay = 0; ///< scaled seconds
    Ref<Animator> warningAnimator;

    void UpdateFeedback(float rate);
    void UpdateSpriteAnimation(float rate);

    void OnFirstFrame() override;

private:
    float timer = 0;
    std::size_t spriteCount = 0;
    Color baseColor;
};

} // namespace Morvale::Halcyn::Game
