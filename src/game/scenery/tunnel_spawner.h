#pragma once

#include "framework/prelude.h"

namespace Engine {
class AssetNode;
} // namespace Engine

namespace Morvale::Halcyn::Game {

/// Stands a short tunnel of arches over the road before each stage, where there are no enemies.
class TunnelSpawner : public Component {
public:
    explicit TunnelSpawner(const AssetNode& tuning);

    void OnWake() override;

private:
    void LayTunnel(float start);

    int arches;
    float spacing;
    float launchDistance;    ///< from the ship to the first tunnel
    float placeInTransition; ///< of a tunnel's first arch, 0 to 1
};

} // namespace Morvale::Halcyn::Game
