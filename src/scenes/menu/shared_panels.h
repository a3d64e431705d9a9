#pragma once

// The panels of the menu that other scenes hold too.

#include "engine/scene/scene.h"
#include "framework/prelude.h"

namespace Morvale::Halcyn::Scenes {

/// The options, with the two control demonstrations.
void AddOptionsPanel(Scene& scene);
void AddSaveConflictPanel(Scene& scene);

} // namespace Morvale::Halcyn::Scenes
