/*
 * Builds the run's camera as a rig with the camera as its child. The rig is what the entry
 * animation moves, while height and pitch are local to the child, so moving the rig leaves them as
 * they are. BuildCamera stores both objects in the GameScene before calling the helpers, because
 * several read them from there. Placement comes from the game's tuning, and the entry, reflection,
 * speed lines and crash effects from the looks file.
 */
#include "scenes/game/game_scene.h"

#include "engine/assets/assets.h"
#include "engine/particles/particle_system.h"
#include "framework/layers.h"
#include "framework/settings.h"
#include "game/ship/ship_prefabs_loader.h"
#include "presentation/effects/crash_screen_effects.h"
#include "presentation/effects/planar_reflection.h"
#include "presentation/effects/ship_animations.h"
#include "presentation/effects/speed_visuals.h"
#include "presentation/effects/vfx_options.h"
#include "scenes/game/picture_panel.h"
#include "scenes/looks/sky.h"

namespace Morvale::Halcyn::Scenes {

using namespace Presentation;

namespace {

// Uses the ship loader as it stands in the GameScene, so that must be set before the camera is
// built.
void AddEntry(GameScene& game, const AssetNode& tuning) {
    game.cameraRig->SetPosition(tuning.Get<Vec3>("startPosition"));
    auto& entry = game.cameraRig->Add<EntryAnimation>();
    entry.camera = game.cameraRig;
    entry.shipLoader = game.shipLoader;
    entry.lerpCurve = tuning.Get<Curve>("lerpCurve");
    entry.animationTime = tuning.Get<float>("animationTime");
}

void AddReflection(GameScene& game, const AssetNode& tuning) {
    auto& mirrored = game.scene.AddObject("ReflectionCamera").Add<Camera>();
    // Disabled so that it does not draw to the screen by itself; the PlanarReflection on the main
    // camera holds the reference to it.
    mirrored.SetEnabled(false);
    mirrored.farClip = tuning["farClip"].Positive();
    // Sets each bit but one: for a layer numbered 3, bit 3 is cleared and the others stay. The
    // speed lines are put on that layer, which keeps them out of the road's reflection.
    mirrored.cullingMask = ~(1u << Layers::unreflected);
    mirrored.floorHeight = 0;

    auto& reflection = game.camera->Add<PlanarReflection>();
    // The cast to a reference throws std::bad_cast if "road_reflection" names an effect of another
    // type, so a mix-up stops the scene while it is being built.
    reflection.reflectionVFX = dynamic_cast<PlanarReflectionVFX&>(VFXOptions::Effect("road_reflection"));
    reflection.reflectionCamera = mirrored;
    reflection.groundMaterial = Material::Load("road_reflective");
}

void AddSpeedLines(GameScene& game, const AssetNode& tuning) {
    Object& lines = game.scene.AddObject("SpeedLines");
    lines.layer = Layers::unreflected;
    lines.SetActive(false);
    lines.SetPosition(tuning.Get<Vec3>("position"));
    lines.SetRotation(LookRotation(-Axis::forward));
    lines.Add<ParticleSystem>("speed_lines");

    auto& follow = lines.Add<SpeedParticles>();
    follow.speedRange = tuning.Get<Vec2>("speedRange");
    // Equal ends would leave a range without width, in which no velocity can be placed as a share.
    // The check points at the tuning entry at fault.
    tuning["speedRange"].Require(follow.speedRange.x != follow.speedRange.y, "needs two different velocities");
    follow.speed = tuning.Get<Vec2>("speed");
    follow.lifeTime = tuning.Get<Vec2>("lifeTime");
    follow.emission = tuning.Get<Vec2>("emission");
    // The starter sits on the camera because the lines' own object begins inactive.
    game.camera->Add<SpeedParticlesStarter>().particleSystems = {lines};
}

void AddScreenEffects(Object& camera, const AssetNode& tuning) {
    VFXStack& stack = AddPostEffects(camera);
    auto& crash = camera.Add<CrashScreenEffects>();
    crash.stack = stack;
    crash.duration = tuning["duration"].Positive();
    // The names listed in the file are looked up among the shared effects, so adding one to a
    // crash needs no change here.
    for (const auto& name : tuning.Get<std::vector<std::string>>("effects"))
        crash.effects.emplace_back(VFXOptions::Effect(name));
}

} // namespace

void BuildCamera(GameScene& game) {
    const AssetNode tuning = game.tuning["camera"];
    // Rig and camera have to be stored before the calls below: AddEntry uses the rig, and
    // AddReflection and AddSpeedLines use the camera.
    game.cameraRig = game.scene.AddObject("CameraRig");
    game.camera = game.cameraRig->AddChild("Camera");
    Object& camera = *game.camera;
    camera.SetLocalPosition(Axis::up * tuning.Get<float>("heightOverShip"));
    camera.SetLocalEuler({tuning.Get<float>("pitch"), 0, 0});

    const AssetNode looks = Assets::Json("looks/camera.json");
    camera.Add<Camera>().farClip = looks["farClip"].Positive();
    camera.Add<VelocityEffects>().cameraFOVbyVelocity = looks.Get<Curve>("cameraFOVbyVelocity");
    AddSky(camera);
    AddScreenEffects(camera, looks["crash"]);
    AddEntry(game, looks["entry"]);
    AddReflection(game, looks["reflection"]);
    AddSpeedLines(game, looks["speedLines"]);
    if (Settings::Current().developerTools)
        BuildPicturePanel(camera);
}

} // namespace Morvale::Halcyn::Scenes
