/*
 * Builds the tutorial's moving hints: a glass plate with one hidden child per demonstration and a
 * single animator that chooses among them. A demonstration's clip is filled while its rows are
 * built, because the helper that adds a picture also writes its keyframes. Clips find their
 * targets by object names joined into paths, so names and hierarchy must stay in step with the
 * keys. Firing a trigger plays the looping clip of the same name.
 */
#include "scenes/game/tutorial_demos.h"

#include "scenes/theme/theme.h"
#include "ui/widgets/device_hint.h"

namespace Morvale::Halcyn::Scenes {

using namespace Theme;

namespace {

constexpr float keyHeight = 48;
constexpr float pictureSize = 52;
constexpr float tiltAngle = 28;

/// Adds the picture to its row, and its motion to the clip.
using Picture = std::function<void(Object& row, AnimationClip& clip)>;

struct Hint {
    std::string key;
    Picture picture;
};

struct Demo {
    std::string trigger;
    Hint hint;
    // Left empty when a demonstration looks the same with a controller as without; such a demo
    // gets no DeviceHint.
    std::optional<Hint> controllerHint = {};
};

/// From the plate, by way of the row's demonstration.
std::string PathOf(const Object& row, const std::string& child) {
    // For the left key in the first demonstration this gives "Left/Hint/arrow_left". The row must
    // already have its parent, which Row sees to before a picture is added.
    return row.Parent()->name + "/" + row.name + "/" + child;
}

/// Pressed from one time to another, and dim for the rest.
void AddKey(Object& row, AnimationClip& clip, const std::string& key, float down, float up) {
    constexpr float travel = 0.08f, pressedScale = 0.86f, restingAlpha = 0.55f;
    // The keycap's object is renamed to its key so that the path below finds it; two keys in one
    // row therefore need different names.
    Keycap(row, key, keyHeight).GetObject().name = key;
    const auto press = [&](float resting, float pressed) {
        // With down 0.2 and up 1.1 the key starts to sink at 0.2 s, is fully pressed from 0.28 to
        // 1.1 and is back at rest at 1.18. Keep up at least one travel after down, or the
        // keyframes fall out of order, and let the last one end within the 1.4 s loop.
        return std::vector<Keyframe>{{down, resting}, {down + travel, pressed}, {up, pressed}, {up + travel, resting}};
    };
    const std::string path = PathOf(row, key);
    clip.Key(path, Animated::Scale, press(1, pressedScale)).Key(path, Animated::Alpha, press(restingAlpha, 1));
}

Picture HeldKey(std::string key) {
    return [key](Object& row, AnimationClip& clip) { AddKey(row, clip, key, 0.2f, 1.1f); };
}

void BrakeKeys(Object& row, AnimationClip& clip) {
    // Both braking keys use the same times and so go down together; the label between them says
    // that either will do.
    HeldKey("KEY_SPACE")(row, clip);
    Label(row, "TUTORIAL_OR", Type::caption.Wrapped(false)).GetRect().Sized({Space::l, 0});
    HeldKey("arrow_down")(row, clip);
}

void TappedKeys(Object& row, AnimationClip& clip) {
    // The second tap starts after the first key is back at rest at 0.38 s, so the two read as
    // separate presses.
    AddKey(row, clip, "arrow_left", 0.1f, 0.3f);
    AddKey(row, clip, "arrow_right", 0.8f, 1.0f);
}

Picture MovingIcon(std::string_view icon, Color color, Animated property, float resting, float moved) {
    return [=](Object& row, AnimationClip& clip) {
        Icon(row, icon, pictureSize, color);
        // The motion ends at 1.3 s, just inside the 1.4 s loop, and returns to its resting value
        // so that the repeat does not jump.
        clip.Key(PathOf(row, "Icon"), property, {{0.1f, resting}, {0.5f, moved}, {0.9f, moved}, {1.3f, resting}});
    };
}

Picture Throbbing(std::string_view icon, Color color) {
    return MovingIcon(icon, color, Animated::Scale, 1, 0.8f);
}

Picture Tilting(float degrees) {
    return MovingIcon("device", Palette::text, Animated::Rotation, 0, degrees);
}

Picture OnController(std::string key) {
    return [key](Object& row, AnimationClip& clip) {
        // The controller picture stays still; just the key beside it has keyframes.
        Icon(row, "controller", pictureSize, Palette::text);
        HeldKey(key)(row, clip);
    };
}

std::vector<Demo> Demos() {
    return {{"Left",
             {"TUTORIAL_HINT_LEFT", HeldKey("arrow_left")},
             Hint{"TUTORIAL_HINT_PAD_LEFT", OnController("arrow_left")}},
            {"Right",
             {"TUTORIAL_HINT_RIGHT", HeldKey("arrow_right")},
             Hint{"TUTORIAL_HINT_PAD_RIGHT", OnController("arrow_right")}},
            {"Brake", {"TUTORIAL_HINT_BRAKE", BrakeKeys}, Hint{"TUTORIAL_HINT_BRAKE", OnController("PAD_BRAKE")}},
            {"TiltLeft", {"TUTORIAL_HINT_TILT_LEFT", Tilting(tiltAngle)}},
            {"TiltRight", {"TUTORIAL_HINT_TILT_RIGHT", Tilting(-tiltAngle)}},
            {"TouchBrake", {"TUTORIAL_HINT_TOUCH_BRAKE", Throbbing("hand", Palette::text)}},
            {"Coins", {"TUTORIAL_HINT_COINS", Throbbing("soft", Palette::soft)}},
            {"Cubes", {"TUTORIAL_HINT_CUBES", Throbbing("warning", Palette::gold)}},
            {"Taps",
             {"TUTORIAL_HINT_TAPS", TappedKeys},
             Hint{"TUTORIAL_HINT_PAD_TAPS", Throbbing("controller", Palette::text)}}};
}

Object& AddHint(Object& demo, std::string name, const Hint& hint, AnimationClip& clip) {
    auto& row = Row(demo, std::move(name), Space::m, Anchor::center, {Space::l, Space::xs});
    hint.picture(row, clip);
    Label(row, hint.key, Type::body.Sized(19).Left());
    return row;
}

} // namespace

Animator& AddTutorialDemos(Object& parent) {
    constexpr float loopSeconds = 1.4f;
    auto& plate = AddRect(parent, "Demos");
    plate.Add<Image>(Shape::glass).Decorative();
    // "Idle" has no keyframes and the demonstrations start inactive, so the plate is empty until a
    // trigger fires.
    auto& animator = plate.Add<Animator>().AddState(AnimationClip("Idle"));

    const std::vector<Demo> demos = Demos();
    for (const Demo& demo : demos) {
        Object& shown = AddRect(plate, demo.trigger);
        AnimationClip clip(demo.trigger, loopSeconds);
        Object& hint = AddHint(shown, "Hint", demo.hint, clip);
        // Both rows are animated by the same clip, so they keep time with each other whichever of
        // them DeviceHint shows.
        if (demo.controllerHint)
            shown.Add<UI::DeviceHint>(hint, AddHint(shown, "ControllerHint", *demo.controllerHint, clip));
        shown.SetActive(false);

        // Each clip switches its own demonstration on and the other eight off, so going straight
        // from one trigger to another leaves no old hint behind. Comparing addresses works because
        // both loops run over the same vector by reference.
        for (const Demo& other : demos)
            clip.Key(other.trigger, Animated::Active, {{0, &other == &demo ? 1.0f : 0.0f}});
        animator.AddState(clip.Loop()).OnTrigger(demo.trigger, demo.trigger);
    }
    return animator;
}

} // namespace Morvale::Halcyn::Scenes
