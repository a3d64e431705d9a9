/*
 * Turns input into a steering value and moves the camera with the ship. Tilt is polled in
 * `Update`; the other schemes are fed through `ControlModel::OnTurn` and keep their value until
 * the next signal. `ResetEvents` must run before a scheme is replaced, as it undoes the
 * subscriptions made in `Start` and in the constructor.
 */
#include "game/controls/input_scheme.h"

#include "engine/input/input.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/controls/control_model.h"
#include "game/controls/control_values.h"

namespace Morvale::Halcyn::Game {
namespace {

constexpr float largestFollowedLeftRoll = 45;
constexpr float quarterTurn = 90;

/// The short way round, and cheaper than `Slerp`.
Quat BlendRotations(Quat from, Quat to, float t) {
    // A quaternion and its negative are the same rotation, so flipping the sign on a negative dot
    // product picks the shorter arc. The blend is no longer of unit length and has to be
    // normalised.
    return glm::normalize(glm::lerp(from, glm::dot(from, to) < 0 ? -to : to, Clamp01(t)));
}

} // namespace

void InputScheme::Start() {
    Subscribe(*this, Event::OnOrientationChanged, &InputScheme::UpdateInclinationReduce);
    Subscribe(*this, Event::OnCameraFixToggled, &InputScheme::OnToggleFixCamera);
}

void InputScheme::ResetEvents() {
    Unsubscribe(*this, Event::OnOrientationChanged);
    Unsubscribe(*this, Event::OnCameraFixToggled);
}

void InputScheme::Update() {
    const Vec3 ship = follow.player->Position();
    follow.camera->SetLocalPosition({ship.x, ship.y, follow.cameraOffsetZ});
}

void InputScheme::FollowSmoothly() {
    // `DeltaAngle` makes a roll of 350 count as -10. With a divisor of 2, a roll of 30 sets a
    // target of 15; at 50 the last target stays, and the camera goes on easing towards it.
    if (const float roll = DeltaAngle(0, follow.player->LocalEuler().z); roll <= largestFollowedLeftRoll)
        follow.rotation = AngleAxis(roll / follow.inclinationReduce, Axis::forward);
    follow.camera->SetLocalRotation(
        BlendRotations(follow.camera->LocalRotation(), follow.rotation, follow.smoothSpeed * Time::Delta()));
}

void GyroscopeInput::Update() {
    InputScheme::Update();
    SetValue(Dampen(Normalize(ToEuler(Convert(Input::GyroscopeAttitude())).z)));
    if (!follow.fixCamera)
        FollowSmoothly();
}

Quat GyroscopeInput::Convert(Quat attitude) {
    // Equal to (w, -x, -y, z), since negating all four parts leaves a rotation unchanged. The
    // quarter turn is applied after it.
    return AngleAxis(quarterTurn, Axis::right) * Quat(-attitude.w, attitude.x, attitude.y, -attitude.z);
}

float GyroscopeInput::Normalize(float roll) {
    // A roll of 315 is -45, which gives 0.5 before the multiplier. The negative divisor makes that
    // side positive.
    return DeltaAngle(0, roll) / -quarterTurn * ControlValues::modes().accelerationMultiplicator;
}

float GyroscopeInput::Dampen(float steering) {
    // The curve sees only the size and the sign is put back afterwards, so both sides respond
    // alike.
    const float size = ControlValues::modes().rotationDampening.Evaluate(std::abs(steering));
    return steering < 0 ? -size : size;
}

RunnerInput::RunnerInput() {
    ControlModel::OnTurn().Connect(*this, &RunnerInput::OnTurn);
}

void RunnerInput::ResetEvents() {
    InputScheme::ResetEvents();
    ControlModel::OnTurn().Disconnect(*this);
}

void RunnerInput::Update() {
    InputScheme::Update();
    FollowSmoothly();
}

void AnalogInput::OnTurn(float input) {
    // The threshold limits each call: from 0 towards 1 with a threshold of 0.25, the value needs
    // four calls.
    SetValue(DampenInclination(input, ControlValues::modes().analogReleaseThreshold));
}

void ControllerInput::OnTurn(float input) {
    SetValue(DampenInclination(input, ControlValues::modes().controllerReleaseThreshold));
}

} // namespace Morvale::Halcyn::Game
