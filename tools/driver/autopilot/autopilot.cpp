#include "driver/autopilot/autopilot.h"

#include "data/all_stats.h"
#include "data/profile/stats_names_list.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "framework/layers.h"
#include "game/challenges/challenge.h"
#include "game/controls/control_values.h"

namespace Morvale::Halcyn::Drive {

namespace {

using Game::ControlValues;

struct Caution {
    float cost;   ///< for a unit of road
    float margin; ///< world units
};

constexpr Caution crash{1000, 0.12f};   ///< where an enemy is expected
constexpr Caution closeCall{8, 0.5f};   ///< beside that
constexpr Caution mayStop{15, 0.3f};    ///< where a moving one was last seen
constexpr Caution mayStart{15, 2};      ///< around that, if it has ever moved
constexpr Caution mayReturn{15, 0.3f};  ///< wherever it has been
constexpr float furthestGuess = 1;      ///< seconds for which a motion is taken to go on
constexpr float trustedTravel = 0.8f;   ///< a guess is believed the less, the further the cube could go meanwhile
constexpr float boldness = 3.6f;        ///< over its speed, how far into new ground a cube may go: fast ones soon turn
constexpr float swingDepth = 0.6f;      ///< what moves may be turning, and so come nearer or draw back
constexpr float headroom = 0.12f;       ///< for the ship's bobbing
constexpr float steeringLag = 0.07f;    ///< seconds by which the ship trails the keys
constexpr float plannedSteering = 0.9f; ///< the share of the ship's agility that a plan counts on
constexpr float coinGain = 0.8f;
constexpr float coinReach = 0.55f;       ///< between two lanes, the ship takes the coins of both
constexpr float brakingCost = 1500;      ///< a way that costs more than this is taken slowly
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

Autopilot::Autopilot(bool onController) : onController(onController) {
    if (onController)
        Input::Post(Platform::PadCountEvent{1});
}

void Autopilot::Fly() {
    if (!AllStats::DataAreLoaded())
        return;
    sight.Look();
    Press(AllStats::Temporary().GameActive ? Decide() : Controls{});
    stick = MoveTowards(stick, static_cast<float>(held.steering), StickStep());
}

std::optional<Autopilot::Controls> Autopilot::FollowLesson() {
    const Game::Challenge* lesson = Game::Challenge::current();
    if (!lesson || lesson->Completed())
        return std::nullopt;
    const std::string& asked = (*lesson)[0].statListenedTo;
    if (asked == StatsNamesList::TUTORIAL_TURN_LEFT)
        return Controls{.steering = -1};
    if (asked == StatsNamesList::TUTORIAL_TURN_RIGHT)
        return Controls{.steering = 1};
    if (asked == StatsNamesList::TUTORIAL_BRAKE)
        return Controls{.brake = true};
    return std::nullopt;
}

Autopilot::Controls Autopilot::Decide() {
    if (const auto asked = FollowLesson())
        return *asked;
    const auto hulls = Physics::Colliders(MaskOf(Layers::ship));
    const float groundSpeed = AllStats::Temporary().GroundSpeed;
    if (hulls.empty() || groundSpeed <= 0 || LateralSpeed() <= 0)
        return {};

    planner.Begin(plannedSteering * LateralSpeed() / groundSpeed);
    const Bounds hull = hulls.front()->WorldShape().Enclosure();
    for (const EnemySight::Obstacle& cube : sight.Obstacles())
        MapCube(cube, hull, groundSpeed);
    MapPickups(groundSpeed);
    const auto advice = planner.Solve(RestingX());
    return {advice.steering,
            advice.cost > brakingCost && AllStats::Temporary().DeadZoneFeedbackRate < highestChaseRate};
}

void Autopilot::MapCube(const EnemySight::Obstacle& cube, const Bounds& hull, float groundSpeed) {
    const auto& [identity, halfSize, x, y, z, patrol] = cube;
    const Vec3 reach = halfSize + (hull.max - hull.min) / 2.0f;
    const bool stirs = x.topSpeed > 0 || y.topSpeed > 0;
    const float depth = reach.z + (stirs ? swingDepth : 0);
    const float entry = z - sight.Odometer() - depth;
    const float exit = z - sight.Odometer() + depth;
    const float first = std::min(furthestGuess, sight.Age() + entry / groundSpeed);
    const float last = std::min(furthestGuess, sight.Age() + exit / groundSpeed);
    const float ceiling = hull.max.y + headroom + halfSize.y;
    if (exit < 0 || entry > planner.Horizon() || y.value - y.topSpeed * last > ceiling)
        return;

    const bool isLow = y.value < ceiling;
    const bool comesLow = std::min(y.After(first, y.value), y.After(last, y.value)) < ceiling;
    const float boldestGuess = boldness / std::max(x.topSpeed, 1.0f);
    const auto [from, to] = std::minmax({x.After(first, boldestGuess), x.After(last, boldestGuess)});
    const Vec2 haunt = patrol.value_or(Vec2(from, to));
    const Caution expected{crash.cost * std::exp(-x.topSpeed * first / trustedTravel), crash.margin};

    const auto danger = [&](Caution caution, float left, float right, bool applies) {
        return RoutePlanner::Danger{{left - reach.x, right + reach.x}, applies ? caution.cost : 0, caution.margin};
    };
    planner.AddObstacle({entry - steeringLag * groundSpeed, exit},
                        {danger(expected, from, to, comesLow), danger(closeCall, from, to, comesLow),
                         danger(mayStop, x.value, x.value, isLow),
                         danger(mayStart, from, to, stirs && (isLow || comesLow)),
                         danger(mayReturn, haunt[0], haunt[1], true)});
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
    if (!onController) {
        Post(Key::Left, held.steering < 0, wanted.steering < 0);
        Post(Key::Right, held.steering > 0, wanted.steering > 0);
        Post(Key::Down, held.brake, wanted.brake);
    } else {
        if (wanted.steering != held.steering)
            Input::Post(Platform::PadAxisEvent{static_cast<float>(wanted.steering)});
        if (wanted.brake != held.brake)
            Input::Post(Platform::PadButtonEvent{PadButton::South, wanted.brake});
    }
    held = wanted;
}

} // namespace Morvale::Halcyn::Drive
