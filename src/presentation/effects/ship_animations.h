#pragma once

#include "engine/math/curve.h"
#include "framework/prelude.h"

namespace Morvale::Halcyn::Game {
class ShipPrefabsLoader;
}

namespace Morvale::Halcyn::Presentation {

class ShipDematerializer;

/// The ship burns away at a crash, and comes back at a revive.
class CrashAnimation : public Component {
public:
    Ref<Game::ShipPrefabsLoader> shipLoader;

    void OnFirstFrame() override;

private:
    Ref<ShipDematerializer> dematerializer;
};

/// Until the run starts the ship is hidden and the camera held where it woke; then the ship appears and the camera
/// eases to wherever the game puts it.
class EntryAnimation : public Component {
public:
    Ref<Object> camera;
    Ref<Game::ShipPrefabsLoader> shipLoader;
    Curve lerpCurve;         ///< over 0 to 1
    float animationTime = 0; ///< scaled seconds

    void OnWake() override { cameraStartPosition = camera->Position(); }
    void OnFirstFrame() override;
    void OnLateFrame() override;

private:
    Ref<ShipDematerializer> dematerializer;
    Vec3 cameraStartPosition{0};
    bool started = false;
    float timer = 0;
};

/// Keeps a light abreast of the ship.
class PlayerSpotLight : public Component {
public:
    Ref<Object> player;
    float rangeMultiplier = 1;

    void OnFrame() override { GetObject().SetLocalPosition({player->LocalPosition().x * rangeMultiplier, 0, 0}); }
};

} // namespace Morvale::Halcyn::Presentation
