#include "driver/autopilot/enemy_sight.h"

#include "data/all_stats.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/shape.h"
#include "framework/layers.h"

namespace Morvale::Halcyn::Drive {

namespace {

/// A cube that has shifted further than this along the road since the last frame has been pooled and used again.
constexpr float longestShift = 3;
/// In units a second; anything slower stands still.
constexpr float slowestMotion = 0.01f;
/// A sharper change of speed is a start or a stop, not a curve.
constexpr float gentlestJolt = 8;
/// Below this height a cube is near enough to the road to be in the way.
constexpr float roadLevel = 1.2f;
constexpr float sameSpot = 0.1f;

} // namespace

void Track::Observe(float newValue, float seconds) {
    if (seconds <= 0)
        return;
    const float before = velocity;
    velocity = (newValue - value) / seconds;
    if (std::abs(velocity) < slowestMotion)
        velocity = 0;
    acceleration = (velocity - before) / seconds;
    if (std::abs(acceleration) > gentlestJolt)
        acceleration = 0;

    // An extreme at which a motion begins or ends is taken for a limit, until it is passed.
    const bool changed = watched && glm::sign(before) != glm::sign(velocity);
    if (changed && value < lowest + sameSpot)
        lowerLimit = lowest;
    if (changed && value > highest - sameSpot)
        upperLimit = highest;
    if (lowerLimit && newValue < *lowerLimit - sameSpot)
        lowerLimit.reset();
    if (upperLimit && newValue > *upperLimit + sameSpot)
        upperLimit.reset();
    value = newValue;
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
    topSpeed = std::max(topSpeed, std::min(std::abs(velocity), std::abs(before))); // a jump is no speed
    watched = true;
}

float Track::After(float seconds, float boldestGuess) const {
    const float guess = value + (velocity + acceleration * seconds / 2) * seconds;
    return std::clamp(guess, lowerLimit.value_or(lowest - boldestGuess), upperLimit.value_or(highest + boldestGuess));
}

void EnemySight::Look() {
    odometer += AllStats::Temporary().GroundSpeed * Time::Delta();
    Glimpse& glimpse = pending.emplace_back(Glimpse{Time::Elapsed(), Time::Delta(), {}});
    for (const Collider* collider : Physics::Colliders(MaskOf(Layers::enemies)))
        if (!(collider->ignoredLayers & MaskOf(Layers::ship)))
            Sight(*collider, glimpse.cubes);

    if (pending.size() > reactionFrames) {
        Understand(pending.front());
        pending.pop_front();
    }
}

void EnemySight::Sight(const Collider& collider, std::vector<Sighting>& cubes) const {
    const float distance = collider.GetObject().Position().z;
    if (distance < -longestShift || distance > viewDistance)
        return;
    Shape cube = collider.WorldShape();
    const int count = std::max(1, RoundToInt(2 * cube.halfExtents.x));
    cube.halfExtents.x /= static_cast<float>(count);
    const Vec3 pitch = cube.rotation * Axis::right * (2 * cube.halfExtents.x);
    const Vec3 first = cube.center + Vec3(0, 0, odometer) - pitch * (static_cast<float>(count - 1) / 2);
    const Vec3 halfSize = cube.Enclosure().max - cube.center;
    for (int index = 0; index < count; ++index)
        cubes.push_back({{&collider, index}, first + pitch * static_cast<float>(index), halfSize});
}

void EnemySight::Understand(Glimpse& glimpse) {
    knownAt = glimpse.time;
    std::ranges::sort(glimpse.cubes, {}, &Sighting::identity);
    const auto earlier = std::exchange(obstacles, {});
    obstacles.reserve(glimpse.cubes.size());
    for (const auto& [identity, center, halfSize] : glimpse.cubes) {
        const auto known = std::ranges::lower_bound(earlier, identity, {}, &Obstacle::identity);
        if (known != earlier.end() && known->identity == identity && std::abs(center.z - known->z) < longestShift) {
            obstacles.push_back({identity, halfSize, known->x, known->y, center.z, known->patrol});
            obstacles.back().x.Observe(center.x, glimpse.seconds);
            obstacles.back().y.Observe(center.y, glimpse.seconds);
        } else {
            obstacles.push_back({identity, halfSize, Track(center.x), Track(center.y), center.z, {}});
        }
        if (auto& patrol = obstacles.back().patrol; center.y < roadLevel) {
            const Vec2 before = patrol.value_or(Vec2(center.x));
            patrol = {std::min(before[0], center.x), std::max(before[1], center.x)};
        }
    }
}

} // namespace Morvale::Halcyn::Drive
