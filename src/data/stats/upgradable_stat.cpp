/*
 * Implements level changes, which request a save through SetValue, and the lookup of a ship's
 * tiers by type.
 */
#include "data/stats/upgradable_stat.h"

#include "framework/prelude.h"

namespace Morvale::Halcyn::Data {

// Checks no maximum, so callers ask CanUpgrade first. From locked, -1 becomes 0.
void UpgradableStat::Upgrade() {
    SetValue(SaturatingAdd(value, 1));
}

void UpgradableStat::Downgrade() {
    // Raising the value to at least 1 first makes both -1 and 0 end at 0, while 3 becomes 2.
    SetValue(std::max(value, 1) - 1);
}

bool PilotStat::CanUpgrade(int maxLevel) const {
    if (value >= maxLevel)
        Log::Warning("Maximum level is reached (it's 7) but you can upgrade as you want");
    return true;
}

// Brake comes before maneuverability here, unlike in the enumeration, and swapped integers would
// still compile.
AllShipStats::AllShipStats(int acceleration, int brake, int maneuverability)
    : acceleration(acceleration, ShipStatTier::ShipStatType::Acceleration),
      brake(brake, ShipStatTier::ShipStatType::Brake),
      maneuverability(maneuverability, ShipStatTier::ShipStatType::Maneuverability) {}

ShipStatTier* AllShipStats::GetStat(ShipStatTier::ShipStatType type) {
    switch (type) {
    case ShipStatTier::ShipStatType::Acceleration:
        return &acceleration;
    case ShipStatTier::ShipStatType::Maneuverability:
        return &maneuverability;
    case ShipStatTier::ShipStatType::Brake:
        return &brake;
    }
    return nullptr;
}

} // namespace Morvale::Halcyn::Data
