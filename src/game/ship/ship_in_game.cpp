/*
 * Connects the flown ship's upgrade tiers to the shared control values. On the first frame it
 * picks the ship, then installs one modifier for each driving value; every later use of a modifier
 * computes afresh from the profile.
 */
#include "game/ship/ship_in_game.h"

#include "data/all_stats.h"
#include "game/controls/control_values.h"
#include "game/ship/ship_blackboard.h"

namespace Morvale::Halcyn::Game {
namespace {

using StatType = ShipStatTier::ShipStatType;

/// The tier is looked up at each use, since a load of the profile replaces it.
std::function<float(float)> ValueAtTier(Ref<const ShipData> ship, StatType type,
                                        float (ShipData::*formula)(int) const) {
    // The incoming value is ignored: the ship's formula replaces it rather than scaling it.
    return [=](float) {
        auto& owned = AllStats::Global().UnlockedShip;
        const int tier =
            owned.ContainShipName(ship->objectName) ? owned.GetShipStat(ship->objectName, type)->Value() : 0;
        // A stored tier of 9 counts as 7, and a negative one as 0.
        return ((*ship).*formula)(std::clamp(tier, 0, ShipData::MAX_LEVEL));
    };
}

} // namespace

void ShipInGame::OnFirstFrame() {
    shipData = shipBlackboard->GetFlownShipData();
    UpdateDriveValues();
}

void ShipInGame::UpdateDriveValues() {
    auto& drive = ControlValues::acceleration().accelerationModel;
    drive.accelerationPower.Mod = ValueAtTier(shipData, StatType::Acceleration, &ShipData::GetShipAcceleration);
    drive.decelerationPower.Mod = ValueAtTier(shipData, StatType::Brake, &ShipData::GetShipBrake);

    auto& steering = ControlValues::maneuverability();
    steering.maxLateralAcceleration.Mod =
        ValueAtTier(shipData, StatType::Maneuverability, &ShipData::GetShipManeuverabilityLateral);
    steering.maxLateralVelocity.Mod =
        ValueAtTier(shipData, StatType::Maneuverability, &ShipData::GetShipManeuverabilityVelocity);
}

} // namespace Morvale::Halcyn::Game
