#pragma once

#include "framework/prelude.h"

#include <deque>
#include <optional>

namespace Engine {
class Collider;
}

namespace Morvale::Halcyn::Drive {

/// One coordinate of something that is watched from frame to frame.
class Track {
public:
    explicit Track(float value) : value(value), lowest(value), highest(value) {}

    void Observe(float newValue, float seconds);
    /// Where it will be if it goes on as it was, but no further than where it has been seen to stop or turn, nor
    /// more than `boldestGuess` beyond anywhere that it has been.
    float After(float seconds, float boldestGuess) const;

    float value;
    float lowest;
    float highest;
    float topSpeed = 0;

private:
    float velocity = 0;
    float acceleration = 0;
    bool watched = false;
    std::optional<float> lowerLimit;
    std::optional<float> upperLimit;
};

/// What a player knows of the enemies: where their solid cubes stood a reaction time ago, and how they had moved.
class EnemySight {
public:
    static constexpr int reactionFrames = 12; ///< 200 ms
    static constexpr float viewDistance = 75;

    /// A cube's collider and its place in that collider's row. The address only tells cubes apart.
    using Identity = std::pair<const Collider*, int>;

    struct Obstacle {
        Identity identity;
        Vec3 halfSize;
        Track x;
        Track y;
        float z;                    ///< along the road, from where the watch began
        std::optional<Vec2> patrol; ///< the least and the greatest x at which it has been down on the road
    };

    /// Once a frame.
    void Look();

    const std::vector<Obstacle>& Obstacles() const { return obstacles; }
    /// Scaled seconds since the obstacles were as they are known.
    float Age() const { return Time::Elapsed() - knownAt; }
    /// Where the ship is now, on the obstacles' z axis.
    float Odometer() const { return odometer; }

private:
    struct Sighting {
        Identity identity;
        Vec3 center;
        Vec3 halfSize;
    };
    struct Glimpse {
        float time;
        float seconds; ///< since the one before
        std::vector<Sighting> cubes;
    };

    void Sight(const Collider& collider, std::vector<Sighting>& cubes) const;
    void Understand(Glimpse& glimpse);

    float odometer = 0;
    float knownAt = 0;
    std::deque<Glimpse> pending;
    std::vector<Obstacle> obstacles; ///< in order of identity
};

} // namespace Morvale::Halcyn::Drive
