/*
 * Lays rows of arches as children of this object: one at launch, and one more for each transition
 * that begins. The arches carry their own StageTunnel, and nothing here keeps track of them
 * afterwards.
 */
#include "game/scenery/tunnel_spawner.h"

#include "engine/assets/asset_node.h"
#include "engine/render/mesh_renderer.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/world/stage_manager.h"

namespace Morvale::Halcyn::Game {

TunnelSpawner::TunnelSpawner(const AssetNode& tuning)
    : arches(tuning.Get<int>("arches")), spacing(tuning["spacing"].Positive()),
      launchDistance(tuning.Get<float>("launchDistance")), placeInTransition(tuning.Get<float>("placeInTransition")) {}

void TunnelSpawner::OnWake() {
    LayTunnel(launchDistance);
    // A transition that starts at 400 and is 100 long, with a place of 0.5, gets its first arch at
    // 450.
    Subscribe(*this, Event::OnTransitionBegin,
              [this](float start, float length) { LayTunnel(start + length * placeInTransition); });
}

void TunnelSpawner::LayTunnel(float start) {
    for (int index = 0; index < arches; ++index) {
        Object& arch = GetObject().AddChild("Arch");
        arch.SetPosition(Axis::forward * (start + spacing * static_cast<float>(index)));
        arch.Add<MeshRenderer>("tunnel", "tunnel");
        arch.Add<StageTunnel>();
    }
}

} // namespace Morvale::Halcyn::Game
