/*
 * Ties a clip's track to the object and component that it drives. The constructor follows the
 * track's path from the root and picks the holder of the property; `NoteStart` then keeps the
 * current value, and `Write` blends from it towards the clip's. Values of every kind travel as a
 * `Vec4`, with the places a property does not need left unread. The switches here must agree,
 * since the component is cast by property alone.
 */
#include "engine/animation/track_binding.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rich_text.h"
#include "engine/math/scalar.h"
#include "engine/scene/runtime.h"

namespace Engine {

namespace {

// An empty path is the root itself, and a name that is not found ends the walk with null.
Object* Follow(Object& root, std::string_view path) {
    Object* object = &root;
    while (object && !path.empty()) {
        const auto name = path.substr(0, path.find('/'));
        // The slash goes along with the name, except after the last one, where there is none:
        // "a/b" leaves "b", then min(2, 1) leaves nothing.
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        object = object->FindDescendant(name);
    }
    return object;
}

// These four are read and written through `object`, and `component` stays null for them.
bool IsOfTheObject(Animated property) {
    using enum Animated;
    return property == Position || property == Rotation || property == Scale || property == Active;
}

// Null when the component is missing, except for `Alpha`, which adds its `CanvasGroup` on demand.
Component* HolderOf(Object& object, Animated property) {
    switch (property) {
    case Animated::Color:
        return object.Find<Graphic>();
    case Animated::Alpha:
        return object.Find<CanvasGroup>() ? object.Find<CanvasGroup>() : &object.Add<CanvasGroup>();
    case Animated::FillAmount:
        return object.Find<Image>();
    case Animated::FontSize:
    case Animated::GlowPower:
        return object.Find<RichText>();
    default:
        return &RectOf(object);
    }
}

} // namespace

TrackBinding::TrackBinding(Object& root, const AnimationClip& clip, const AnimationClip::Track& track)
    : property(track.property) {
    // Such a track has no object to drive, so both references stay empty, no error is logged, and
    // `NoteStart` and `Write` do nothing.
    if (property == Animated::Value)
        return;
    object = Follow(root, track.path);
    if (object && !IsOfTheObject(property))
        component = HolderOf(*object, property);
    if (!object || (!component && !IsOfTheObject(property)))
        Log::Error("The clip {} finds nothing to drive at \"{}\" under {}", clip.name, track.path, root.name);
}

void TrackBinding::NoteStart() {
    // `Read` dereferences whichever of the two the property needs, so that one must be there.
    if (IsOfTheObject(property) ? bool(object) : bool(component))
        start = Read();
}

// The casts are unchecked and rely on `HolderOf` having chosen the same type for the same
// property.
float* TrackBinding::Number() const {
    switch (property) {
    case Animated::Alpha:
        return &static_cast<CanvasGroup&>(*component).alpha;
    case Animated::FillAmount:
        return &static_cast<Image&>(*component).fillAmount;
    case Animated::FontSize:
        return &static_cast<RichText&>(*component).fontSize;
    case Animated::GlowPower:
        return &static_cast<RichText&>(*component).material.glowPower;
    default:
        return nullptr;
    }
}

Vec4 TrackBinding::Read() const {
    // A lambda, so that the cast is made only in the cases whose component is a `LayoutRect`.
    const auto rect = [this]() -> LayoutRect& { return static_cast<LayoutRect&>(*component); };
    switch (property) {
    case Animated::Position:
        return {object->LocalPosition(), 0};
    case Animated::Rotation:
        return {object->LocalEuler(), 0};
    case Animated::Scale:
        return {object->LocalScale(), 0};
    case Animated::Active:
        return Vec4(object->ActiveSelf() ? 1.0f : 0.0f);
    case Animated::AnchoredPosition:
        return {rect().AnchoredPosition(), 0, 0};
    case Animated::SizeDelta:
        return {rect().SizeDelta(), 0, 0};
    case Animated::AnchorMin:
        return {rect().AnchorMin(), 0, 0};
    case Animated::AnchorMax:
        return {rect().AnchorMax(), 0, 0};
    case Animated::Pivot:
        return {rect().Pivot(), 0, 0};
    case Animated::Color: {
        const Color color = static_cast<Graphic&>(*component).color;
        return {color.r, color.g, color.b, color.a};
    }
    default:
        // Fills all four places with the number, of which `Write` uses x. `Number` is not null
        // here, as a `Value` track has no component and never gets this far.
        return Vec4(*Number());
    }
}

void TrackBinding::Write(Vec4 value, float weight) {
    if (IsOfTheObject(property) ? !object : !component)
        return;
    // Angles are eased by their difference, not by their plain values: where that is 20 from 350
    // to a start of 10, half the weight gives 360, while a mix would swing round to 180.
    if (weight < 1 && property == Animated::Rotation) {
        for (int axis = 0; axis < 3; ++axis)
            value[axis] += DeltaAngle(value[axis], start[axis]) * (1 - weight);
    } else if (weight < 1 && property != Animated::Active) {
        // A start of 2 and a value of 6 at weight 0.25 give 3. `Active` is left out, as an on or
        // off has nothing in between, and takes the clip's value at any weight.
        value = glm::mix(start, value, weight);
    }

    const auto rect = [this]() -> LayoutRect& { return static_cast<LayoutRect&>(*component); };
    switch (property) {
    case Animated::Position:
        return object->SetLocalPosition(Vec3(value));
    case Animated::Rotation:
        return object->SetLocalEuler(Vec3(value));
    case Animated::Scale:
        return object->SetLocalScale(Vec3(value));
    case Animated::Active:
        return object->SetActive(value.x != 0);
    case Animated::AnchoredPosition:
        return rect().SetAnchoredPosition(Vec2(value));
    case Animated::SizeDelta:
        return rect().SetSizeDelta(Vec2(value));
    case Animated::AnchorMin:
        return rect().SetAnchorMin(Vec2(value));
    case Animated::AnchorMax:
        return rect().SetAnchorMax(Vec2(value));
    case Animated::Pivot:
        return rect().SetPivot(Vec2(value));
    case Animated::Color:
        static_cast<Graphic&>(*component).color = {value.r, value.g, value.b, value.a};
        return;
    default:
        *Number() = value.x;
    }
}

} // namespace Engine
