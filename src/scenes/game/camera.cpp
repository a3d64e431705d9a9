#include "scenes/game/game_scene.h"

#include "engine/render/camera.h"

namespace Morvale::Halcyn::Scenes {

void BuildCamera(GameScene& game) {
    const AssetNode tuning = game.tuning["camera"];
    Object& rig = game.scene.AddObject("CameraRig");
    rig.SetPosition(game.ship->Position() + Axis::forward * tuning.Get<float>("cameraOffsetZ"));

    Object& camera = rig.AddChild("Camera");
    camera.SetLocalPosition(Axis::up * tuning.Get<float>("heightOverShip"));
    camera.SetLocalEuler({tuning.Get<float>("pitch"), 0, 0});
    camera.Add<Camera>();

    game.cameraRig = rig;
    game.camera = camera;
}

} // namespace Morvale::Halcyn::Scenes
