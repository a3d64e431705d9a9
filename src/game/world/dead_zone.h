#pragma once

#include <string>

namespace Morvale::Halcyn::Game {

/// The chaser behind the ship: it gains whenever the ship is slower than it.
class DeadZone {
public:
    enum class TierDeadZone { Out, First, Second, Third };

    /// Its speed is fixed now, from the ship's range of forward velocities.
    DeadZone(float baseDistance, float speedRate, float maxRemotenessDistance, float minRemotenessDistance);

    /// A step that would pass the maximum distance is dropped whole, not clamped.
    void Update();
    /// Announces a change of tier; a rate of 1 belongs to none.
    void CheckDeadZoneRate(float rate);

    /// From 0, safe, to 1, caught.
    static float FeedbackRate();
    bool DeadZoneKillPlayer() const { return distance <= 0; }
    float Distance() const { return distance; }
    std::string ToString() const;

    bool HasCaughtUp = false;

private:
    float distance; ///< in forward-velocity units times seconds
    float maxRemotenessDistance;
    float minRemotenessDistance;
    float speed;
    TierDeadZone tierDeadZone = TierDeadZone::Out;
};

} // namespace Morvale::Halcyn::Game
