/*
 * Triggers the pass-through animation and fades the tutorial enemies' material over several
 * frames.
 */
#include "presentation/effects/tutorial_visuals.h"

#include "engine/animation/animator.h"
#include "framework/events/halcyn_object_extensions.h"

namespace Morvale::Halcyn::Presentation {

void EnemyThrough::OnFirstFrame() {
    Subscribe(*this, Event::OnTutoEnemyThrough, &EnemyThrough::Show);
}

void EnemyThrough::Show() {
    if (std::exchange(ready, false))
        animator->SetTrigger("through");
}

void TutorialMaterialAnimator::PlayAnimation(std::function<void(const MaterialPtr&)> onEnd) {
    fade.Stop();
    fade = StartRoutine(Fade(std::move(onEnd)));
}

Routine TutorialMaterialAnimator::Fade(std::function<void(const MaterialPtr&)> onEnd) {
    // With an animationTime of 2, a timer of 0.5 writes 0.75. A time of 0 skips the loop and goes
    // straight to the end value.
    for (float timer = Time::UnscaledDelta(); timer < animationTime; timer += Time::UnscaledDelta()) {
        tutorialEnemyMaterial->SetFloat(matPropertyToAnimate, 1 - timer / animationTime);
        co_await NextFrame{};
    }
    tutorialEnemyMaterial->SetFloat(matPropertyToAnimate, 0);
    // Cleared before the callback, which may start a new fade and store its handle here.
    fade = {};
    onEnd(classicEnemyMaterial);
}

} // namespace Morvale::Halcyn::Presentation
