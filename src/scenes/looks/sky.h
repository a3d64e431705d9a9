#pragma once

#include "framework/prelude.h"

namespace Morvale::Halcyn::Presentation {
class VFXStack;
}

namespace Morvale::Halcyn::Scenes {

// What the run and the menus share of their looks; the numbers are in "looks/sky.json".

/// The sky of the current difficulty, slowly turning, for the camera on that object.
void AddSky(Object& camera);

/// The post effects of the graphics tier, for the camera on that object.
Presentation::VFXStack& AddPostEffects(Object& camera);

/// The current environment's skyline. It spans a third of the horizon, ahead of the new child, and stands on its
/// origin.
Object& AddSkyline(Object& parent);

} // namespace Morvale::Halcyn::Scenes
