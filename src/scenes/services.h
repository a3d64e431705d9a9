#pragma once

#include "framework/prelude.h"

namespace Morvale::Halcyn::Scenes {

/// The long-lived services, in the order they wake. They are built into the first scene and outlive it.
void BuildServices(Scene& scene);

} // namespace Morvale::Halcyn::Scenes
