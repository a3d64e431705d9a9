#pragma once

#include "engine/render/material.h"
#include "framework/prelude.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Morvale::Halcyn::Presentation {

/// Plays an animation when an enemy passes through the ship, unless the last one is still playing.
class EnemyThrough : public Component {
public:
    Ref<Animator> animator;

    void Show();
    /// For an event at the animation's end.
    void SetReady() { ready = true; }

    void OnFirstFrame() override;

private:
    bool ready = true;
};

/// Turns the tutorial's enemies from holograms into the real thing, in unscaled time.
class TutorialMaterialAnimator : public Component {
public:
    MaterialPtr tutorialEnemyMaterial;
    MaterialPtr classicEnemyMaterial;
    float animationTime = 0;
    std::string matPropertyToAnimate; ///< goes from 1 to 0

    /// `onEnd` is given the classic material. A fade under way is dropped, with its `onEnd`.
    void PlayAnimation(std::function<void(const MaterialPtr&)> onEnd);

    void OnWake() override { tutorialEnemyMaterial->SetFloat(matPropertyToAnimate, 1); }

private:
    Routine Fade(std::function<void(const MaterialPtr&)> onEnd);

    RoutineHandle fade;
};

} // namespace Morvale::Halcyn::Presentation
