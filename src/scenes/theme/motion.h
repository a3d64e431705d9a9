#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "scenes/theme/layout.h"

namespace Morvale::Halcyn::Scenes::Theme {

/// The side that a thing slides in from; `Pop` grows in place.
enum class Entrance { Fade, Pop, FromLeft, FromRight, FromAbove, FromBelow };

/// Adds to a clip the entrance, at that time, of the object of that path, whose anchored position must rest at `rest`
/// (0 inside a row or a column).
AnimationClip& Reveal(AnimationClip& clip, const std::string& path, float time, Entrance entrance = Entrance::FromBelow,
                      Vec2 rest = {0, 0});

// Each of these gives the rectangle a clip player that starts whenever it is activated. Place the rectangle first.

ClipPlayer& Appear(LayoutRect& rect, Entrance entrance = Entrance::Fade, float delay = 0);
/// Breathes for ever, to draw the eye.
ClipPlayer& Pulse(LayoutRect& rect, float growth = 0.06f);
ClipPlayer& Spin(LayoutRect& rect, float secondsPerTurn = 1);

} // namespace Morvale::Halcyn::Scenes::Theme
