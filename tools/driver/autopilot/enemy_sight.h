#pragma once

#include "engine/physics/shape.h"
#include "framework/prelude.h"

#include <deque>

namespace Engine {
class Collider;
}

namespace Morvale::Halcyn::Drive {

/// What a player knows of the enemies: what stood this side of the fog a reaction time ago, and how it had moved.
class EnemySight {
public:
    static constexpr int reactionFrames = 12; ///< 200 ms
    static constexpr float viewDistance = 75;

    /// One solid piece of an enemy.
    struct Obstacle {
        Bounds bounds;    ///< as seen, with z measured along the road from where the watch began
        Bounds velocity;  ///< of those two corners, a second
        Bounds range;     ///< everywhere that it has been seen
        float seenAt = 0; ///< scaled time
    };

    /// Once a frame.
    void Look();

    const std::vector<Obstacle>& Obstacles() const { return obstacles; }
    /// Where the ship is now, on the obstacles' z axis.
    float Odometer() const { return odometer; }

private:
    struct Glimpse {
        float time = 0;
        std::vector<std::pair<const Collider*, Bounds>> pieces; ///< the addresses only tell pieces apart
    };

    Glimpse TakeGlimpse() const;
    void Understand(const Glimpse& glimpse);

    float odometer = 0;
    std::deque<Glimpse> pending;
    std::vector<const Collider*> identities; ///< of `obstacles`, in ascending order
    std::vector<Obstacle> obstacles;
};

} // namespace Morvale::Halcyn::Drive
