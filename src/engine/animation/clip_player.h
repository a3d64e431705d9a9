#pragma once

#include "engine/animation/clip_driver.h"

namespace Engine {

/// Plays one of its named clips at a time. An unknown name throws `std::invalid_argument`.
class ClipPlayer final : public ClipDriver {
public:
    struct ClipState {
        AnimationClip clip;
        float speed = 1; ///< negative plays it backwards
        float time = 0;  ///< back at 0 once it has ended or is stopped

        float Length() const { return clip.length; }
    };

    ClipPlayer() = default;
    explicit ClipPlayer(const AnimationClip& clip, bool playOnActivate = false);

    /// Under the clip's own name unless one is given, replacing any of that name. The first is the default clip.
    ClipPlayer& AddClip(const AnimationClip& clip, std::string name = {});
    /// In all of these, an empty name means the default clip.
    ClipState& State(std::string_view name = {});

    /// Goes on from the state's time at the state's speed, and poses at once. A clip that is playing is not restarted.
    void Play(std::string_view name = {});
    /// From the start, forwards.
    void Restart(std::string_view name = {});
    /// From the end, backwards; the state's speed stays negative.
    void PlayBackwards(std::string_view name = {});
    /// Sets the state's time to 0.
    void Rewind(std::string_view name = {});
    /// Leaves the pose as it is. Deactivating the object stops it too; disabling the player only holds it.
    void Stop();

    bool IsPlaying() const { return playing != nullptr; }
    bool IsPlaying(std::string_view name) const;

    bool playOnActivate = false;
    /// With the name of a clip that ran to its end.
    Signal<const std::string&> onFinished;

    void OnActivate() override;
    void OnDeactivate() override;

private:
    void Step(float seconds) override;

    std::map<std::string, ClipState, std::less<>> states;
    std::string defaultClip;
    ClipState* playing = nullptr;
};

} // namespace Engine
