#pragma once

#include "framework/utils/min_max_float.h"
#include "game/world/dead_zone.h"

#include <optional>

namespace Morvale::Halcyn::Game {

class DeadZoneEffect;
struct WorldBlackboard;

/// Marks one piece of the road.
class Ground : public Component {};

/// Marks a lane on which things are spawned.
class SpawnLane : public Component {
public:
    MinMaxFloat speedRange;
};

/// Sets the ground speed, scrolls the road's pieces past the ship, and runs the dead zone.
class World : public Component {
public:
    /// The ground speed, in world units a second, of a ship at that forward velocity in the current stage.
    static float GroundSpeedAt(float forwardVelocity);

    int pieceSize = 0; ///< world units
    Ref<DeadZoneEffect> deadZoneEffect;

    int GroundLength() const { return static_cast<int>(grounds.size()); }
    /// Null outside the pieces.
    Ground* GetGround(int index) const;
    Ground* operator[](int index) const { return GetGround(index); }
    /// Lays the pieces end to end, the first one under the ship.
    void ResetGround();

    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void MakeDeadZone();
    void ScrollGround();
    void UpdateDeadZone();

    std::vector<Ref<Ground>> grounds;
    Ref<const WorldBlackboard> blackboard;
    std::optional<DeadZone> deadZone; ///< none until the game starts
};

} // namespace Morvale::Halcyn::Game
