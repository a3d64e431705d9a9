#include "driver/autopilot/autopilot.h"

#include "data/all_stats.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "framework/layers.h"
#include "game/controls/control_values.h"

namespace Morvale::Halcyn::Drive {

namespace {

using Game::ControlValues;

struct Danger {
    float cost;   ///< for a unit of road
    float margin; ///< world units
};

constexpr Danger crash{100, 0.12f};     ///< where an enemy is expected
constexpr Danger closeCall{8, 0.5f};    ///< beside that
constexpr Danger mayStop{12, 0.3f};     ///< where a moving one was last seen
constexpr Danger mayReturn{3, 0.3f};    ///< wherever it has been
constexpr float furthestGuess = 1;      ///< seconds for which a motion is taken to go on
constexpr float headroom = 0.12f;       ///< for the ship's bobbing
constexpr float steeringLag = 0.07f;    ///< seconds by which the ship trails the keys
constexpr float plannedSteering = 0.9f; ///< the share of the ship's agility that a plan counts on
constexpr float coinGain = 0.8f;
constexpr float coinReach = 0.25f;
constexpr float brakingCost = 100;       ///< a way that costs more than this is taken slowly
constexpr float highestChaseRate = 0.3f; ///< with the dead zone nearer than this it never brakes

/// Sideways, in world units a second, with a key held.
float LateralSpeed() {
    const auto& agility = ControlValues::maneuverability();
    const float steered = agility.maxLateralAcceleration.Get() * ControlValues::modes().maxAnalogModeInput;
    return std::min(steered, agility.maxLateralVelocity.Get()) * AllStats::Temporary().PlayerRelativeVelocity;
}

/// The share of full steering that a key gains or loses in a frame.
float StickStep() {
    return ControlValues::modes().analogReleaseThreshold / ControlValues::modes().maxAnalogModeInput;
}

void Post(Key key, bool wasDown, bool down) {
    if (down != wasDown)
        Input::Post(Platform::KeyEvent{key, down});
}

} // namespace

void Autopilot::Fly() {
    if (!AllStats::DataAreLoaded())
        return;
    sight.Look();
    Press(AllStats::Temporary().GameActive ? Decide() : Controls{});
    stick = MoveTowards(stick, static_cast<float>(held.steering), StickStep());
}

Autopilot::Controls Autopilot::Decide() {
    const auto hulls = Physics::Colliders(MaskOf(Layers::ship));
    const float groundSpeed = AllStats::Temporary().GroundSpeed;
    if (hulls.empty() || groundSpeed <= 0 || LateralSpeed() <= 0)
        return {};

    planner.Begin(plannedSteering * LateralSpeed() / groundSpeed);
    MapEnemies(hulls.front()->WorldShape().Enclosure(), groundSpeed);
    MapPickups(groundSpeed);
    const auto advice = planner.Solve(RestingX());
    return {advice.steering,
            advice.cost > brakingCost && AllStats::Temporary().DeadZoneFeedbackRate < highestChaseRate};
}

void Autopilot::MapEnemies(const Bounds& hull, float groundSpeed) {
    const float halfWidth = (hull.max.x - hull.min.x) / 2;
    for (const auto& [seen, velocity, range, seenAt] : sight.Obstacles()) {
        const float nearEnd = seen.min.z - sight.Odometer() - hull.max.z;
        const float farEnd = seen.max.z - sight.Odometer() - hull.min.z;
        if (farEnd < 0 || nearEnd > planner.Horizon())
            continue;

        const RoutePlanner::Interval ahead{nearEnd - steeringLag * groundSpeed, farEnd};
        const auto avoid = [&](const Bounds& place, Danger danger) {
            if (place.min.y < hull.max.y + headroom)
                planner.AddDanger({place.min.x - halfWidth, place.max.x + halfWidth}, ahead, danger.cost,
                                  danger.margin);
        };
        const auto guess = [&](float distance) {
            const float seconds = std::min(furthestGuess, Time::Elapsed() - seenAt + distance / groundSpeed);
            return Bounds{seen.min + velocity.min * seconds, seen.max + velocity.max * seconds};
        };
        const Bounds expected = guess(nearEnd).Joined(guess(farEnd));
        avoid(expected, crash);
        avoid(expected, closeCall);
        avoid(seen, mayStop);
        avoid(range, mayReturn);
    }
}

void Autopilot::MapPickups(float groundSpeed) {
    for (const Collider* pickup : Physics::Colliders(MaskOf(Layers::pickups))) {
        const Vec3 place = pickup->GetObject().Position();
        planner.AddPrize({place.x - coinReach, place.x + coinReach}, place.z - steeringLag * groundSpeed, coinGain);
    }
}

float Autopilot::RestingX() const {
    float coasting = 0;
    for (float left = stick; left != 0; left = MoveTowards(left, 0, StickStep()))
        coasting += left;
    return AllStats::Temporary().PlayerXPosition + coasting * LateralSpeed() * Time::Delta();
}

void Autopilot::Press(Controls wanted) {
    Post(Key::Left, held.steering < 0, wanted.steering < 0);
    Post(Key::Right, held.steering > 0, wanted.steering > 0);
    Post(Key::Down, held.brake, wanted.brake);
    held = wanted;
}

} // namespace Morvale::Halcyn::Drive
