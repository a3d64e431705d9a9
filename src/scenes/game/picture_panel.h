#pragma once

#include "framework/prelude.h"

namespace Morvale::Halcyn::Scenes {

/// A developer's tool, which Tab shows: the tier, the road's look and the camera's trial effects. The keypad's digits
/// switch the effects of the stack. The camera must have its stack and its reflection.
void BuildPicturePanel(Object& camera);

} // namespace Morvale::Halcyn::Scenes
