#pragma once

#include "driver/autopilot/enemy_sight.h"
#include "driver/autopilot/route_planner.h"
#include "engine/physics/shape.h"

namespace Morvale::Halcyn::Drive {

/// Flies a run through the arrow keys as a good player would: it reacts late, guesses where moving enemies will be,
/// keeps clear of where they have been, and goes for the coins that cost it no safety.
class Autopilot {
public:
    /// On a controller, it steers with the stick and brakes with the first button instead.
    explicit Autopilot(bool onController = false);

    /// Before each frame. Outside a run it lets go of the keys.
    void Fly();
    void ReleaseKeys() { Press({}); }

private:
    struct Controls {
        int steering = 0; ///< -1, 0 or 1
        bool brake = false;
    };

    /// What the tutorial asks for, when that is a key to hold; its other stages are flown as any road is.
    static std::optional<Controls> FollowLesson();
    Controls Decide();
    void MapCube(const EnemySight::Obstacle& cube, const Bounds& hull, float groundSpeed);
    void MapPickups(float groundSpeed);
    /// Where the ship would come to rest if the keys were let go now.
    float RestingX() const;
    void Press(Controls wanted);

    bool onController;
    EnemySight sight;
    RoutePlanner planner;
    Controls held;
    float stick = 0; ///< -1 to 1: how far the held keys have eased the steering
};

} // namespace Morvale::Halcyn::Drive
