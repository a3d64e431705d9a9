/*
 * Starts clips and schedules what follows them by the length read from a clip's state, not by a
 * signal from the animation.
 */
#include "ui/widgets/animation_widgets.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "framework/events/halcyn_object_extensions.h"

namespace Morvale::Halcyn::UI {

void AnimationPlayer::OnWake() {
    if (!animation)
        animation = GetObject().Find<ClipPlayer>();
}

void AnimationPlayer::Play() {
    animation->Play();
}

void AnimationPlayer::PlayActionAtTheEnd(const std::string& animName, std::function<void()> action) {
    Play();
    StartGameEvent(*this, std::move(action), animation->State(animName).Length());
}

void AnimationPlayer::PlayBackwards(const std::string& name) {
    animation->PlayBackwards(name);
    // `name` is captured by value, as the closure runs after this call has returned.
    const auto finish = [this, name] {
        animation->Stop();
        ResetAnimation(name);
    };
    StartGameEvent(*this, finish, animation->State(name).Length());
}

void AnimationPlayer::ResetAnimation(const std::string& animName) {
    // Taken by reference, since the writes must reach the clip's own state.
    auto& state = animation->State(animName);
    state.speed = 1;
    state.time = 0;
}

void AnimatorUpdateModeSetter::OnWake() {
    GetObject().Get<Animator>().updateMode = updateMode;
}

} // namespace Morvale::Halcyn::UI
