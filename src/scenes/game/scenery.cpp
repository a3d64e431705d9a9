/*
 * Builds what surrounds the road: ambient light and fog, the skyline, a guiding star, and the
 * spawners for structures and tunnels. Looks come from one JSON asset and the decor spawner's
 * settings from another. `game.cameraRig` must exist first, because the star's flare refers to it.
 */
#include "scenes/game/game_scene.h"

#include "engine/assets/assets.h"
#include "engine/render/light.h"
#include "framework/layers.h"
#include "game/scenery/decor_spawner.h"
#include "game/scenery/tunnel_spawner.h"
#include "presentation/effects/sprite_visuals.h"
#include "scenes/looks/sky.h"

namespace Morvale::Halcyn::Scenes {

using namespace Game;

namespace {

void AddAir(Object& root, const AssetNode& tuning) {
    auto& air = root.Add<Atmosphere>();
    air.ambient = tuning.Get<Color>("ambient");
    air.fogStart = tuning.Get<float>("fogStart");
    air.fogEnd = tuning.Get<float>("fogEnd");
}

void AddGuidingStar(Object& distance, Object& cameraRig, const AssetNode& tuning) {
    Object& star = distance.AddChild("GuidingStar");
    star.SetPosition(tuning.Get<Vec3>("position"));
    star.Add<SpriteRenderer>("star_flare");
    auto& flare = star.Add<Presentation::FakeLensFlare>();
    // The flare is given the rig so that it can cancel the camera's turning and not tilt with it.
    flare.cancelRotationOf = cameraRig;
    flare.referenceScale = tuning.Get<Vec3>("referenceScale");
    flare.scaleMultiplier = tuning.Get<Curve>("scaleMultiplier");
    flare.scaleUpTimeMultiplier = tuning.Get<float>("scaleUpTimeMultiplier");
}

} // namespace

void BuildScenery(GameScene& game) {
    const AssetNode looks = Assets::Json("looks/scenery.json");
    Object& root = game.scene.AddObject("Scenery");
    root.layer = Layers::unreflected;
    AddAir(root, looks["air"]);
    AddSkyline(root);
    AddGuidingStar(root, *game.cameraRig, looks["guidingStar"]);

    auto& spawner = root.Add<DecorSpawner>(Assets::Json("scenery/spawner.json"));
    // Structures in use and structures in the pool get separate parents, so that the two sets stay
    // apart in the scene tree.
    spawner.decorContainer = root.AddChild("Structures");
    spawner.poolContainer = root.AddChild("PooledStructures");

    // An object of its own beside the scenery root, so the layer set on that root is not set here.
    game.scene.AddObject("Tunnels").Add<TunnelSpawner>(looks["tunnel"]);
}

} // namespace Morvale::Halcyn::Scenes
