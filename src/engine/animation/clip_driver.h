#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"

#include <map>

namespace Engine {

class TrackBinding;

/// `Automatic` is unscaled time on a canvas and scaled time elsewhere.
enum class UpdateMode { Automatic, Scaled, Unscaled };

/// What the clip player and the animator share: they pose their object and its descendants once a frame, after the
/// routines, while they are running. A clip that has ended leaves its last pose and writes no more.
class ClipDriver : public Component {
public:
    ~ClipDriver() override;

    /// Raised when a clip passes an event of that name, either way, after that frame's pose:
    ///     animator.OnEvent("End").Connect(*this, &MenuTransitions::OnAnimationEnd);
    Signal<>& OnEvent(const std::string& name) { return events[name]; }
    /// Raised with the value of the `Animated::Value` tracks of that name.
    Signal<float>& OnValue(const std::string& name) { return values[name]; }

    UpdateMode updateMode = UpdateMode::Automatic;

protected:
    ClipDriver();

    virtual void Step(float seconds) = 0;

    /// Makes it the clip that is posed, easing out of the present pose for `blendSeconds`. It must stay where it is.
    void Begin(const AnimationClip& clip, float blendSeconds = 0);
    void Pose(float time);
    /// Counts the calls of `Begin`, to tell whether a callback has made one.
    unsigned BeginCount() const { return beginCount; }
    /// Moves `time` by `step`, wrapping or stopping at an end, and poses. True when it reached or passed an end.
    bool Advance(float& time, float step);
    /// Raises the events that the last `Advance` passed, until one of them begins a clip.
    void RaisePassedEvents();
    bool Blending() const { return blendElapsed < blendLength; }

private:
    friend class AnimationSystem;

    float FrameSeconds();
    void NoteEvents(float from, float to, bool includeStart);
    float ClipTime(float time) const;

    std::map<std::string, Signal<>> events;
    std::map<std::string, Signal<float>> values;
    const AnimationClip* posed = nullptr;
    std::vector<TrackBinding> bindings; ///< one for each track of `posed`
    std::vector<std::string> passed;
    unsigned beginCount = 0;
    float blendLength = 0, blendElapsed = 0;
    bool fresh = false; ///< not advanced yet, so an event at its very start is still to come
};

} // namespace Engine
