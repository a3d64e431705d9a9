/*
 * Puts together the menus' surroundings, with a camera in the middle, and the stand on which a
 * ship is shown. Ornaments take their tint from the current difficulty and ease to a new one by
 * themselves, so nothing has to tell them of a change. BuildMenuBackdrop returns the camera and
 * the light that may be adjusted; AddShipStand is called separately for each display and relies on
 * the same camera height and ship distance.
 */
#include "scenes/looks/menu_backdrop.h"

#include "data/difficulty/difficulty.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "framework/utils/rotator.h"
#include "scenes/looks/sky.h"

namespace Morvale::Halcyn::Scenes {

namespace {

constexpr float floorHeight = -0.62f;
constexpr float fieldOfView = 51;
constexpr float skylineScale = 0.022f;

/// Eases the renderer on its object to the hue of the current difficulty.
class Ornament : public Component {
public:
    explicit Ornament(float brightness) : brightness(brightness) {}

    // Takes the hue at once, so an ornament that appears does not fade in from the renderer's
    // default tint.
    void OnActivate() override { GetObject().Get<MeshRenderer>().tint = Hue(); }

    void OnFrame() override {
        constexpr float easePerSecond = 6;
        Color& tint = GetObject().Get<MeshRenderer>().tint;
        // Each frame closes a part of the remaining gap: at 60 frames a second 6 / 60, a tenth of
        // it. Unscaled time keeps the easing going while the game's time stands still.
        tint = Lerp(tint, Hue(), easePerSecond * Time::UnscaledDelta());
    }

private:
    Color Hue() const { return Difficulty::Color().Brightened(brightness); }

    float brightness;
};

Object& AddOrnament(Object& parent, const std::string& mesh, const std::string& material, Vec3 place,
                    float brightness) {
    Object& object = parent.AddChild(mesh);
    object.SetLocalPosition(place);
    object.Add<MeshRenderer>(mesh, material);
    object.Add<Ornament>(brightness);
    return object;
}

void Turn(Object& object, float degreesPerSecond, Vec3 axis) {
    auto& rotator = object.Add<Framework::Rotator>();
    rotator.speed = degreesPerSecond;
    rotator.direction = axis;
}

Light& AddLight(Object& camera, std::string name, Vec3 degrees, float intensity) {
    Object& object = camera.AddChild(std::move(name));
    object.SetLocalEuler(degrees);
    auto& light = object.Add<Light>();
    light.intensity = intensity;
    return light;
}

void AddHorizon(Object& root) {
    constexpr int thirds = 3;
    for (int third = 0; third < thirds; ++third) {
        Object& skyline = AddSkyline(root);
        // Raised to the camera's height, so the skyline's origin is level with the eye.
        skyline.SetLocalPosition(Axis::up * MenuBackdrop::cameraHeight);
        // Yaws of 90, 210 and 330 degrees: three pieces of 120 degrees close the circle. The first
        // is centred on the camera's own starting yaw of 90, so no seam lies in the middle of the
        // opening view.
        skyline.SetLocalEuler({0, 90 + 360.0f * static_cast<float>(third) / thirds, 0});
        skyline.SetLocalScale(Vec3(skylineScale));
    }
}

} // namespace

MenuBackdrop BuildMenuBackdrop(Scene& scene) {
    Object& root = scene.AddObject("Backdrop");
    AddHorizon(root);
    AddOrnament(root, "menu_floor", "menu_floor", Axis::up * floorHeight, 1);

    Object& sparks = root.AddChild("Sparks");
    sparks.SetLocalPosition(Axis::up * floorHeight);
    sparks.SetLocalRotation(FromEuler({-90, 0, 0}));
    sparks.Add<ParticleSystem>("motes");

    Object& eye = root.AddChild("Camera");
    eye.SetLocalPosition(Axis::up * MenuBackdrop::cameraHeight);
    eye.SetLocalEuler({8, 90, 0});
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = fieldOfView;
    AddSky(eye);
    AddPostEffects(eye);

    // The lights are children of the camera, so they turn with the view and strike whatever it
    // faces from the same side. The key light keeps its settings; just the rim light is returned
    // for others to change.
    AddLight(eye, "KeyLight", {42, 32, 0}, 0.85f);
    return {camera, {AddLight(eye, "RimLight", {12, -125, 0}, 0.7f)}};
}

void AddShipStand(Object& display) {
    constexpr int ringCount = 3;
    // Three hundredths above the floor, at -0.59, so that the two surfaces do not coincide and
    // flicker.
    Object& stand = AddOrnament(display, "ship_stand", "ship_stand", Axis::up * (floorHeight + 0.03f), 1);
    Turn(stand, -6, Axis::up);
    // The plinth is a child of the stand and turns with it, but has no Ornament and so keeps its
    // material's own colour.
    stand.AddChild("Plinth").Add<MeshRenderer>("ship_plinth", "ship_plinth");

    // The rings stand on the camera's line of sight through the ship, and so frame it.
    const Vec3 away = Vec3(0, -MenuBackdrop::cameraHeight, -MenuBackdrop::shipDistance) / MenuBackdrop::shipDistance;
    for (int ring = 0; ring < ringCount; ++ring) {
        const auto step = static_cast<float>(ring);
        // The z of the direction is exactly -1, so the factor is the depth behind the ship: 1.4,
        // 2.9 and 4.4. The line also sinks by 1 / 4.2 per unit of depth, which puts the rings at
        // heights of about -0.13, -0.49 and -0.85.
        const Vec3 place = Axis::up * 0.2f + away * (1.4f + 1.5f * step);
        // Rings further back are dimmer: brightness 0.7, 0.35 and about 0.23.
        Object& frame = AddOrnament(display, "decor/hexagon", "structure_plain", place, 0.7f / (1 + step));
        frame.SetLocalScale(Vec3(1.7f));
        // Neighbouring rings turn in opposite directions: 4, -4 and 4 degrees a second.
        Turn(frame, ring % 2 ? -4 : 4, Vec3(0, 0, 1));
    }
}

} // namespace Morvale::Halcyn::Scenes
