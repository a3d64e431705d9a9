/*
 * Steps the running clip drivers once a frame and gives them the shared means to play a clip.
 * Begin binds the tracks of a clip to the object, Advance moves the time, collects the events
 * passed and poses, and RaisePassedEvents then raises them. Callbacks may begin another clip at
 * nearly any point, so the loops that call them compare beginCount and stop once it has changed.
 */
#include "engine/animation/clip_driver.h"

#include "engine/animation/track_binding.h"
#include "engine/canvas/layout_rect.h"
#include "engine/math/scalar.h"
#include "engine/scene/global.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"

namespace Engine {

class AnimationSystem {
public:
    AnimationSystem() {
        Runtime::Current().AddStep(Phase::Animation, [this] { Step(); });
    }

    std::vector<Ref<ClipDriver>> drivers; ///< oldest first

private:
    void Step() {
        std::erase_if(drivers, [](const Ref<ClipDriver>& driver) { return !driver; });
        // By index: an event may make more of them.
        for (std::size_t index = 0; index < drivers.size(); ++index)
            if (ClipDriver* driver = drivers[index].Get(); driver && driver->Running())
                Guarded([driver] { driver->Step(driver->FrameSeconds()); });
    }
};

ClipDriver::ClipDriver() {
    Global<AnimationSystem>().drivers.emplace_back(*this);
}

// Defined here because the header only declares TrackBinding, and destroying the vector of
// bindings needs the full type.
ClipDriver::~ClipDriver() = default;

float ClipDriver::FrameSeconds() {
    // Decided once, at the first step; a later move onto or off a canvas does not change it.
    if (updateMode == UpdateMode::Automatic)
        updateMode = GetObject().FindInParents<LayoutRect>() ? UpdateMode::Unscaled : UpdateMode::Scaled;
    return updateMode == UpdateMode::Scaled ? Time::Delta() : Time::UnscaledDelta();
}

void ClipDriver::Begin(const AnimationClip& clip, float blendSeconds) {
    ++beginCount;
    posed = &clip;
    fresh = true;
    blendLength = blendSeconds;
    blendElapsed = 0;
    // Events noted for the former clip must not be raised under the new one.
    passed.clear();
    bindings.clear();
    for (const auto& track : clip.tracks) {
        bindings.emplace_back(GetObject(), clip, track);
        if (blendSeconds > 0)
            bindings.back().NoteStart();
    }
}

float ClipDriver::ClipTime(float time) const {
    return posed->mirrored ? posed->length - time : time;
}

void ClipDriver::Pose(float time) {
    // A blend of 0.4 s that is 0.1 s in gives Eased(0.25), a weight of about 0.16. Without a blend
    // the division by a zero length is avoided.
    const float weight = Blending() ? Eased(Ease::InOut, blendElapsed / blendLength) : 1;
    // Activating an object or handing over a value runs other code, which may begin another clip.
    const unsigned begun = beginCount;
    for (std::size_t index = 0; begun == beginCount && index < bindings.size(); ++index) {
        const auto& track = posed->tracks[index];
        const Vec4 value = track.Evaluate(ClipTime(time));
        // Values for code are handed over unblended.
        if (track.property == Animated::Value)
            values[track.path](value.x);
        else
            bindings[index].Write(value, weight);
    }
}

bool ClipDriver::Advance(float& time, float step) {
    const float length = posed->length;
    const bool backwards = std::signbit(step);
    const float start = backwards ? length : 0, end = backwards ? 0 : length;
    // Sums of frame times fall a hair short of the round numbers that clips end on.
    constexpr float tolerance = 1e-5f;
    const float target = time + step;
    const bool reachedEnd = backwards ? target <= tolerance : target >= length - tolerance;

    NoteEvents(time, reachedEnd ? end : target, std::exchange(fresh, false));
    time = reachedEnd ? end : target;
    if (reachedEnd && posed->loop && length > 0) {
        // The overshoot carries into the next round: with a length of 1, going from 0.9 by 0.3
        // lands on 0.2, and going from 0.1 by -0.3 lands on 0.8. A zero length is kept out, as
        // fmod by 0 yields no number.
        time = start + std::copysign(std::fmod(std::abs(target - end), length), step);
        NoteEvents(start, time, true);
    }
    blendElapsed += std::abs(step);
    // Has to come after the changes to time and blendElapsed: a callback may begin a clip and
    // reset both, and later writes would spoil its start.
    Pose(time);
    return reachedEnd;
}

void ClipDriver::NoteEvents(float from, float to, bool includeStart) {
    const auto firstNew = std::ssize(passed);
    // The start is left out unless asked for, so an event at 0.5 is noted by the step from 0.4 to
    // 0.5 and not again by the one from 0.5 to 0.6.
    for (const auto& [time, name] : posed->events)
        if (time >= std::min(from, to) && time <= std::max(from, to) && (includeStart || time != from))
            passed.push_back(name);
    if (to < from)
        std::reverse(passed.begin() + firstNew, passed.end());
}

void ClipDriver::RaisePassedEvents() {
    const unsigned begun = beginCount;
    // The list is moved out first, since a handler that begins a clip clears the member while this
    // loop is still running.
    for (const std::string& name : std::exchange(passed, {}))
        if (begun == beginCount)
            Guarded(events[name]);
}

} // namespace Engine
