/*
 * Turns the control's inclination into roll, forward speed and sideways movement, and publishes
 * the results for the rest of the game. OnInclination does the moving, while Tick sets the speed
 * ceiling from braking and bouncing, which the acceleration model then follows. OnLateFrame keeps
 * the ship on the road.
 */
#include "game/ship/player.h"

#include "data/all_stats.h"
#include "framework/events/halcyn_object_extensions.h"
#include "framework/global_constants.h"
#include "game/controls/control_model.h"

namespace Morvale::Halcyn::Game {
namespace {

constexpr float rollPerInclination = -90;

// Held as a global so that the static Velocity() needs no Player.
struct ShipVelocity {
    Vec2 value{0};
};

} // namespace

Vec2 Player::Velocity() {
    return Global<ShipVelocity>().value;
}

float Player::forwardVelocity() const {
    return AllStats::Temporary().PlayerForwardVelocity;
}

void Player::Init() {
    canBrake = false;
    GetObject().SetPosition(Vec3(0));
}

void Player::OnFirstFrame() {
    InclinationListener::OnFirstFrame();
    currentMaxVelocity = acceleration().maxForwardVelocity;
    // The model gets a callback besides the starting value, so it can follow the ceiling that Tick
    // keeps changing.
    acceleration().accelerationModel.Init(currentMaxVelocity, [self = Ref(*this)] { return self->currentMaxVelocity; });
    Global<ShipVelocity>().value = {0, currentMaxVelocity};

    ControlModel::OnBrake().Connect(*this, &Player::OnBrake);
    SubscribeToGameUpdate(*this, &Player::Tick);
    Subscribe(*this, Event::OnPlayerStage, &Player::OnStage);
}

void Player::OnInclination(float inclination) {
    // Blocked input skips the whole step, so the ship stays put and the published speeds keep
    // their last values.
    if (blockInput)
        return;
    GetObject().SetLocalRotation(AngleAxis(rollPerInclination * inclination, Axis::forward));
    // Must come before the lateral step, which scales with this speed and uses the new value.
    const float forward = StepForwardVelocity(inclination);
    lateralVelocity = LateralVelocity(inclination, forward);
    Global<ShipVelocity>().value = {lateralVelocity, forward};
    GetObject().Translate(Axis::right * (lateralVelocity * Time::Delta()));
}

// Steering costs forward speed, and more so the faster the ship flies. With an eased speed of 50,
// a top speed of 100, a transfer of 20 and an inclination of -0.5, it is 50 - 0.5 * 0.5 * 20 = 45.
float Player::StepForwardVelocity(float inclination) {
    auto& tuning = acceleration();
    tuning.accelerationModel.Update();
    const float eased = tuning.accelerationModel.Value();
    const float forward =
        eased - std::abs(inclination) * (eased / tuning.maxForwardVelocity) * tuning.forwardAccelerationTransfer;

    AllStats::Temporary().PlayerForwardVelocity = forward;
    AllStats::Temporary().PlayerRelativeVelocity = forward / tuning.maxForwardVelocity;
    return forward;
}

float Player::LateralVelocity(float inclination, float forward) const {
    const float limit = maneuverability().maxLateralVelocity;
    const float steered = std::clamp(maneuverability().maxLateralAcceleration * inclination, -limit, limit);
    // The decay sets who is in control: 1 is all bounce, 0 all player. Steering of 12.5 against a
    // force of -10 at a decay of 0.6 gives 5 - 6 = -1.
    return Lerp(steered * forward / acceleration().maxForwardVelocity, bounce.BounceForce(), bounce.BounceDecay());
}

void Player::Tick() {
    auto& run = AllStats::Temporary();
    // Read before the bounce advances, so the tick in which it ends still counts as bouncing.
    run.Bouncing = bounce.Bouncing();
    run.PlayerXPosition = GetObject().Position().x;
    run.PlayerYPosition = GetObject().Position().y;

    bounce.Update();
    const float wanted = run.Braking ? acceleration().minForwardVelocity() : acceleration().maxForwardVelocity;
    currentMaxVelocity = wanted * bounce.ForwardMultiplier();
}

void Player::OnLateFrame() {
    Vec3 position = GetObject().Position();
    position.x = std::clamp(position.x, GlobalConstants::EDGE_ROAD_LEFT, GlobalConstants::EDGE_ROAD_RIGHT);
    GetObject().SetPosition(position);
}

// Letting go is always accepted. Starting to brake is refused only once the tutorial is over and
// no stage has begun since Init.
void Player::OnBrake(bool braking) {
    if (!braking || canBrake || !AllStats::Global().FTUE.tutorialOver)
        AllStats::Temporary().Braking = braking;
}

void Player::OnStage(bool begins) {
    // Stays true when a stage ends; only Init takes it back.
    canBrake = canBrake || begins;
}

void Player::Bounce(int direction) {
    bounce.DoBounce(direction, lateralVelocity);
    AllStats::Temporary().BouncedThisFrame = true;
}

} // namespace Morvale::Halcyn::Game
