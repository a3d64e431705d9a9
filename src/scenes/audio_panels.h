#pragma once

#include "engine/scene/scene.h"
#include "framework/prelude.h"

namespace Morvale::Halcyn::Presentation {
class ShipSounds;
}

// Developer tools. Both begin hidden.
namespace Morvale::Halcyn::Scenes {

/// The music clock's counters and controls, which F2 shows in any scene.
void BuildMusicPanel(Scene& scene);

/// Gives the object to show.
Object& BuildShipSoundsPanel(Scene& scene, Presentation::ShipSounds& sounds);

} // namespace Morvale::Halcyn::Scenes
