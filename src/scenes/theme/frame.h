#pragma once

#include "scenes/theme/layout.h"
#include "ui/panels/halcyn_floating_panel.h"

namespace Morvale::Halcyn::Scenes::Theme {

/// The size that the pieces of assets/sprites/frames.json are drawn at.
inline constexpr float frameUnit = 56;

/// A frame that fills `parent`, with the pieces of every style. Its buttons are named "Close", "OK", "Yes" and "No".
UI::HalcynFloatingPanel& Frame(Object& parent);

} // namespace Morvale::Halcyn::Scenes::Theme
