#pragma once

#include "engine/animation/clip_driver.h"
#include "ui/engine_types.h"

namespace Morvale::Halcyn::UI {

/// Plays clips and counts their length on the game tick, so what follows a clip happens only during a run.
class AnimationPlayer final : public Component {
public:
    Ref<ClipPlayer> animation; ///< the one on its own object unless set

    /// The default clip.
    void Play();
    /// Plays the default clip, and runs the action after the length of the named one.
    void PlayActionAtTheEnd(const std::string& animName, std::function<void()> action);
    void PlayBackwards(const std::string& name);
    void ResetAnimation(const std::string& animName);

    void OnWake() override;
};

// Two relays, so that one object can pass on two different events of its animation.

class AnimationEventTransmitter final : public Component {
public:
    Signal<> onAnimevent;

    void OnAnimEvent() { onAnimevent(); }
};

class AnimationEventTransmitter2 final : public Component {
public:
    Signal<> onAnimevent;

    void OnAnimEvent2() { onAnimevent(); }
};

class AnimatorUpdateModeSetter final : public Component {
public:
    UpdateMode updateMode = UpdateMode::Unscaled;

    void OnWake() override;
};

class EnableEvent final : public Component {
public:
    Signal<> onActivated;

    void OnActivate() override { onActivated(); }
};

} // namespace Morvale::Halcyn::UI
