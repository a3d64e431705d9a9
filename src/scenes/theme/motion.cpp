/*
 * Writes entrances and looping motions as keyframes. `Reveal` adds to a clip that the caller owns,
 * so several entrances can share one timeline; the others build a clip of their own and give the
 * rectangle a player for it.
 */
#include "scenes/theme/motion.h"

namespace Morvale::Halcyn::Scenes::Theme {

namespace {

constexpr float entranceSeconds = 0.28f;
constexpr float slideDistance = 32;

Vec2 SideOf(Entrance entrance) {
    switch (entrance) {
    case Entrance::FromLeft:
        return {-1, 0};
    case Entrance::FromRight:
        return {1, 0};
    case Entrance::FromAbove:
        return {0, 1};
    // Serves `FromBelow`; `Reveal` doesn't ask for the side of `Fade` or `Pop`.
    default:
        return {0, -1};
    }
}

} // namespace

AnimationClip& Reveal(AnimationClip& clip, const std::string& path, float time, Entrance entrance, Vec2 rest) {
    // An entrance at 0.5 s ends at 0.78 s; from the left, it starts 32 units left of `rest`.
    const float end = time + entranceSeconds;
    clip.Key(path, Animated::Alpha, {{time, 0}, {end, 1, Ease::Out}});
    if (entrance == Entrance::Pop)
        clip.Key(path, Animated::Scale, {{time, 0.6f}, {end, 1, Ease::Back}});
    else if (entrance != Entrance::Fade)
        clip.Key(path, Animated::AnchoredPosition,
                 {{time, rest + SideOf(entrance) * slideDistance}, {end, rest, Ease::Out}});
    return clip;
}

ClipPlayer& Appear(LayoutRect& rect, Entrance entrance, float delay) {
    AnimationClip clip("Appear");
    // The position is read here, once, so a later move would be undone by a slide.
    return rect.Add<ClipPlayer>(Reveal(clip, "", delay, entrance, rect.AnchoredPosition()), true);
}

ClipPlayer& Pulse(LayoutRect& rect, float growth) {
    return rect.Add<ClipPlayer>(
        AnimationClip("Pulse").Key("", Animated::Scale, {{0, 1}, {0.6f, 1 + growth}, {1.2f, 1}}).Loop(), true);
}

ClipPlayer& Spin(LayoutRect& rect, float secondsPerTurn) {
    return rect.Add<ClipPlayer>(
        AnimationClip("Spin").Key("", Animated::Rotation, {{0, 0}, {secondsPerTurn, -360, Ease::Linear}}).Loop(), true);
}

} // namespace Morvale::Halcyn::Scenes::Theme
