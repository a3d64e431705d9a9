#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AssetNode;

/// What a track drives on its object.
enum class Animated {
    Position, ///< local
    Rotation, ///< local Euler degrees; a single number turns about z
    Scale,
    AnchoredPosition,
    SizeDelta,
    AnchorMin,
    AnchorMax,
    Pivot,
    Color, ///< of its image or text
    Alpha, ///< of its `CanvasGroup`, which is added if need be
    FillAmount,
    FontSize,
    GlowPower,
    Active, ///< 0 or 1, held until the next key
    Value,  ///< a number handed to code: the track's path is the name given to `ClipDriver::OnValue`
};

/// How a value gets from the previous key to a key. `Back` overshoots a little; `Step` jumps on arrival.
enum class Ease { Linear, In, Out, InOut, Back, Step };

/// Maps 0..1 to 0..1.
float Eased(Ease ease, float t);

struct Keyframe {
    /// A single number stands for all components.
    Keyframe(float time, float number, Ease ease = Ease::InOut)
        : time(time), value(number), ease(ease), components(1) {}
    Keyframe(float time, Vec2 v, Ease ease = Ease::InOut) : time(time), value(v, 0, 0), ease(ease), components(2) {}
    Keyframe(float time, Vec3 v, Ease ease = Ease::InOut) : time(time), value(v, 0), ease(ease), components(3) {}
    Keyframe(float time, Color c, Ease ease = Ease::InOut)
        : time(time), value(c.r, c.g, c.b, c.a), ease(ease), components(4) {}

    float time; ///< seconds
    Vec4 value;
    Ease ease;
    int components; ///< how many were given
};

/// Keyed tracks and timed events, written in code or in assets/animations/ (see docs/animation.md):
///
///     AnimationClip("Open").Key("Panel", Animated::Scale, {{0, 0.8f}, {0.2f, 1, Ease::Back}}).Event(0.2f, "Opened")
struct AnimationClip {
    struct Track {
        /// Empty for the player's own object, else the name of a descendant; "Row/Icon" is an "Icon" below "Row".
        std::string path;
        Animated property;
        std::vector<Keyframe> keys; ///< at least one, in order of time

        /// The first and the last value hold outside the keys.
        Vec4 Evaluate(float time) const;
    };
    struct TimedEvent {
        float time;
        std::string name;
    };

    /// It grows to hold the keys and events that it is given.
    explicit AnimationClip(std::string name = {}, float length = 0) : name(std::move(name)), length(length) {}

    /// assets/animations/NAME.json, read once; it is named NAME unless it says otherwise.
    static const AnimationClip& Load(const std::string& name);
    static AnimationClip Read(const AssetNode& node);

    AnimationClip& Key(std::string path, Animated property, std::vector<Keyframe> keys);
    AnimationClip& Event(float time, std::string eventName);
    AnimationClip& Loop();
    /// The same motion from its end to its start, without the events.
    AnimationClip Reversed(std::string newName) const;

    std::string name;
    float length; ///< seconds
    bool loop = false;
    bool mirrored = false; ///< the tracks are read from the end
    std::vector<Track> tracks;
    std::vector<TimedEvent> events; ///< in order of time
};

} // namespace Engine
