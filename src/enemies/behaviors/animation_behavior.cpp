/*
 * Starts a clip in the first step, then waits in the update state until the player falls silent.
 */
#include "enemies/behaviors/animation_behavior.h"

#include "enemies/enemy_entity.h"
#include "engine/animation/clip_player.h"

namespace Morvale::Halcyn::Enemies {

void AnimationBehavior::OnInitialize() {
    constexpr const char* clipName = "play";
    animationController = affectedObject->GetObject().Get<ClipPlayer>();
    animationController->AddClip(animation, clipName).Play(clipName);
    PrimitiveBehaviour::OnInitialize();
}

// The base update moves on to the terminate state, so the behaviour turns inactive one step later.
void AnimationBehavior::OnUpdate() {
    if (!animationController->IsPlaying())
        PrimitiveBehaviour::OnUpdate();
}

} // namespace Morvale::Halcyn::Enemies
