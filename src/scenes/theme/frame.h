#pragma once

#include "engine/math/curve.h"
#include "scenes/theme/layout.h"
#include "ui/panels/halcyn_floating_panel.h"

namespace Morvale::Halcyn::Scenes::Theme {

/// The size that the pieces of assets/sprites/frames.json are drawn at.
inline constexpr float frameUnit = 56;

/// For a fitter: one value at 4:3 and narrower, the other at 16:9 and wider.
Curve ByScreenShape(float narrow, float wide);

/// A frame that fills `parent`, with the pieces of every style. Its buttons are named "Close", "OK", "Yes" and "No".
UI::HalcynFloatingPanel& Frame(Object& parent);

} // namespace Morvale::Halcyn::Scenes::Theme
