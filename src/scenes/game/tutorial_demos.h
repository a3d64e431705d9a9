#pragma once

#include "engine/animation/animator.h"
#include "framework/prelude.h"

namespace Morvale::Halcyn::Scenes {

inline constexpr float demonstrationHeight = 84;

/// A plate that fills `parent`. Each trigger that the tutorial's stages name shows a moving picture and a hint on it.
Animator& AddTutorialDemos(Object& parent);

} // namespace Morvale::Halcyn::Scenes
