/*
 * Builds animation clips, from JSON or by chained calls, and computes the value of a track at a
 * given time. Both routes end in Key and Event, which keep keys and events in order of time,
 * complete short values and stretch the clip to hold them. Evaluate relies on this, since it
 * searches sorted keys and needs at least one. Reversed alters no key but flips a flag that the
 * player of the clip has to heed.
 */
#include "engine/animation/animation_clip.h"

#include "engine/assets/assets.h"
#include "engine/math/scalar.h"

#include <algorithm>

namespace Engine {

namespace {

Keyframe ReadKey(const AssetNode& node) {
    const auto parts = node.Items();
    node.Require(parts.size() == 2 || parts.size() == 3, "a key is [time, value] or [time, value, ease]");
    const auto time = parts[0].As<float>();
    Ease ease = Ease::InOut;
    if (parts.size() == 3)
        ease = parts[2].OneOf<Ease>({{"linear", Ease::Linear},
                                     {"in", Ease::In},
                                     {"out", Ease::Out},
                                     {"inOut", Ease::InOut},
                                     {"back", Ease::Back},
                                     {"step", Ease::Step}});

    // The form of the value picks the Keyframe constructor, and with it the component count that
    // Complete goes by. Three numbers become a Vec3 even on a colour track, so [1, 0, 0] arrives
    // with w = 0 and gets its alpha of 1 in Complete.
    const AssetNode& value = parts[1];
    if (value.IsNumber())
        return {time, value.As<float>(), ease};
    if (!value.IsString() && !value.IsArray())
        return {time, value.As<bool>() ? 1.0f : 0.0f, ease};
    if (value.IsArray() && value.Items().size() == 2)
        return {time, value.As<Vec2>(), ease};
    if (value.IsArray() && value.Items().size() == 3)
        return {time, value.As<Vec3>(), ease};
    return {time, value.As<Color>(), ease};
}

Animated ReadProperty(const AssetNode& node) {
    using enum Animated;
    return node.OneOf<Animated>({{"position", Position},
                                 {"rotation", Rotation},
                                 {"scale", Scale},
                                 {"anchoredPosition", AnchoredPosition},
                                 {"sizeDelta", SizeDelta},
                                 {"anchorMin", AnchorMin},
                                 {"anchorMax", AnchorMax},
                                 {"pivot", Pivot},
                                 {"color", Color},
                                 {"alpha", Alpha},
                                 {"fillAmount", FillAmount},
                                 {"fontSize", FontSize},
                                 {"glowPower", GlowPower},
                                 {"active", Active},
                                 {"value", Value}});
}

/// Fills in the components that the short forms of a key leave out.
void Complete(Keyframe& key, Animated property) {
    if (property == Animated::Rotation && key.components == 1)
        key.value = {0, 0, key.value.x, 0};
    // Two numbers leave z at 0, which would flatten the object.
    if (property == Animated::Scale && key.components == 2)
        key.value.z = 1;
    // A single number fills all four components, so without this a grey of 0.5 would also be half
    // transparent.
    if (property == Animated::Color && key.components < 4)
        key.value.w = 1;
    if (property == Animated::Active)
        key.ease = Ease::Step;
}

} // namespace

float Eased(Ease ease, float t) {
    constexpr float overshoot = 1.7f;
    t = Clamp01(t);
    const float rest = 1 - t;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::In:
        return t * t * t;
    case Ease::Out:
        return 1 - rest * rest * rest;
    case Ease::InOut:
        return t * t * (3 - 2 * t);
    case Ease::Back:
        // Halfway this gives 1 - 0.25 * (0.5 - 0.85) = 1.0875, beyond the target, while t = 0 and
        // t = 1 still give exactly 0 and 1.
        return 1 - rest * rest * (rest - overshoot * t);
    case Ease::Step:
        break;
    }
    return t < 1 ? 0 : 1;
}

Vec4 AnimationClip::Track::Evaluate(float time) const {
    // Finds the first key later than the time. Of several keys at the same time the last one
    // becomes the previous key, which allows a sudden jump, and the next key is strictly later
    // than the previous, so the span between them is not zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin())
        return next->value;
    const Keyframe& previous = *std::prev(next);
    if (next == keys.end())
        return previous.value;
    // The ease is that of the key being approached. Between linear keys of 0 at 0 s and 10 at 2 s,
    // a time of 0.5 s gives 2.5.
    return previous.value +
           (next->value - previous.value) * Eased(next->ease, InverseLerp(previous.time, next->time, time));
}

const AnimationClip& AnimationClip::Load(const std::string& name) {
    auto& clip = Assets::Load<AnimationClip>("animations/" + name + ".json");
    if (clip.name.empty())
        clip.name = name;
    return clip;
}

AnimationClip AnimationClip::Read(const AssetNode& node) {
    AnimationClip clip(node.Get<std::string>("name", {}), node.Get("length", 0.0f));
    clip.loop = node.Get("loop", false);
    if (const auto tracks = node.Find("tracks")) {
        for (const AssetNode& track : tracks->Items()) {
            std::vector<Keyframe> keys;
            for (const AssetNode& key : track["keys"].Items())
                keys.push_back(ReadKey(key));
            track.Require(!keys.empty(), "a track needs a key");
            // Key would sort them anyway, but in an asset a wrong order is reported as an error.
            track.Require(std::ranges::is_sorted(keys, {}, &Keyframe::time), "the keys must be in order of time");
            clip.Key(track.Get<std::string>("path", {}), ReadProperty(track["property"]), std::move(keys));
        }
    }
    if (const auto events = node.Find("events")) {
        for (const AssetNode& event : events->Items()) {
            const auto parts = event.Items();
            event.Require(parts.size() == 2, "an event is [time, name]");
            clip.Event(parts[0].As<float>(), parts[1].As<std::string>());
        }
    }
    return clip;
}

AnimationClip& AnimationClip::Key(std::string path, Animated property, std::vector<Keyframe> keys) {
    if (keys.empty())
        throw std::invalid_argument("A track of the clip " + name + " has no key");
    // A stable sort keeps keys of equal time as given, so the later one holds after the jump. The
    // last key is sure to be the latest only after this, and the length depends on it.
    std::ranges::stable_sort(keys, {}, &Keyframe::time);
    for (Keyframe& key : keys)
        Complete(key, property);
    length = std::max(length, keys.back().time);
    tracks.push_back({std::move(path), property, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string eventName) {
    length = std::max(length, time);
    // Goes behind events of the same time, so these stay in the order they were added.
    events.insert(std::ranges::upper_bound(events, time, {}, &TimedEvent::time), {time, std::move(eventName)});
    return *this;
}

AnimationClip& AnimationClip::Loop() {
    loop = true;
    return *this;
}

// The keys stay untouched and the playing time is mirrored instead: 0.3 s into a reversed clip of
// one second, the tracks are read at 0.7 s. Reversing twice gives the forward motion again, but
// without events. Event times are compared with the unmirrored playing time, so the old ones would
// come at the wrong moments.
AnimationClip AnimationClip::Reversed(std::string newName) const {
    AnimationClip reversed = *this;
    reversed.name = std::move(newName);
    reversed.mirrored = !mirrored;
    reversed.events.clear();
    return reversed;
}

} // namespace Engine
