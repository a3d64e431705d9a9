#pragma once

#include "framework/prelude.h"

namespace Morvale::Halcyn::Scenes {

/// Gives every ship of `ShipBlackboard::Shipped()` its template; once, at start-up. A template's own object has the
/// `MeshRenderer` and the dissolve, and its child "Reactor" the `ReactorParticle` and the exhausts.
void RegisterShipModels();

} // namespace Morvale::Halcyn::Scenes
