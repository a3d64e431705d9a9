#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/object.h"

namespace Engine {

/// The property that a track drives on one particular object.
class TrackBinding {
public:
    /// Logs an error, and then does nothing, when the object or its component is missing.
    TrackBinding(Object& root, const AnimationClip& clip, const AnimationClip::Track& track);

    /// Remembers the property's value, for `Write` to ease out of.
    void NoteStart();
    /// `weight` 0 is the noted start and 1 is `value`.
    void Write(Vec4 value, float weight);

private:
    Vec4 Read() const;
    /// Null for a property that is not a plain number in a component.
    float* Number() const;

    Animated property;
    Ref<Object> object;
    Ref<Component> component; ///< for the properties that are not the object's own
    Vec4 start{0};
};

} // namespace Engine
