#pragma once

#include "scenes/theme/layout.h"
#include "ui/panels/menu_transitions.h"

namespace Morvale::Halcyn::Scenes::Theme {

/// The scene's fades and slides. The first call builds them, with the picture faded out until `FadeIn` unless
/// `startCovered` is false. `fadeImage` holds an `Image`, whose colour the fades animate.
UI::MenuTransitions& Transitions(Scene& scene, bool startCovered = true);

/// One of the three full screens that `TransitionTo` moves between. All stay active; those not in place are unseen and
/// let the pointer through.
LayoutRect& MenuScreen(Scene& scene, UI::MenuTransitions::Menu menu);

/// The loading screen. The scene that follows dismisses it with a `UI::LoadingDestructor`.
LayoutRect& LoadingScreen(Scene& scene);

} // namespace Morvale::Halcyn::Scenes::Theme
