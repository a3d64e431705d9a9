#pragma once

#include "engine/input/input.h"
#include "framework/prelude.h"

namespace Morvale::Halcyn::Scenes {

/// The column of a developer's panel, at one side of the screen and as high as what it holds. It begins hidden.
Object& HiddenCard(Object& screen, Vec2 side, float width);
/// Each press of the key shows or hides the card.
void ShowByKey(Object& card, Key key);

} // namespace Morvale::Halcyn::Scenes
