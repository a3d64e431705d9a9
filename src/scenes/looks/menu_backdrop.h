#pragma once

#include "framework/prelude.h"

namespace Engine {
class Camera;
class Light;
class Scene;
} // namespace Engine

namespace Morvale::Halcyn::Scenes {

struct MenuBackdrop {
    static constexpr float cameraHeight = 1;
    static constexpr float shipDistance = 4.2f; ///< from the camera, on the level, at which a stand fills the view well
    static constexpr float shipScale = 2.2f;

    Ref<Camera> camera;             ///< at (0, `cameraHeight`, 0); it may turn all the way round, but must not move
    std::vector<Ref<Light>> lights; ///< those whose colour and intensity the garage sets
};

/// The menus' surroundings, in the current difficulty's colours: sky, skyline, floor and drifting sparks. Ships are
/// meant to hover at y = 0, and all of it lies within 10 units of the camera.
MenuBackdrop BuildMenuBackdrop(Scene& scene);

/// A pad under that object, whose z points at the camera, and turning rings behind it. The ship is not included.
void AddShipStand(Object& display);

} // namespace Morvale::Halcyn::Scenes
