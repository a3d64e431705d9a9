/*
 * Answers what the profile says of a ship's ownership and stat tiers, and sells the next tier.
 */
#include "menus/garage/ship_ownership.h"

#include "data/all_stats.h"

namespace Morvale::Halcyn::Menus {

using Game::ShipData;

namespace {

ShipStatTier& SavedTier(const ShipData& ship, ShipStatType stat) {
    return *AllStats::Global().UnlockedShip.GetShipStat(ship.objectName, stat);
}

} // namespace

bool Owns(const ShipData& ship) {
    return AllStats::Global().UnlockedShip.ContainShipName(ship.objectName);
}

int TierOf(const ShipData& ship, ShipStatType stat) {
    // Ownership is tested first because `SavedTier` dereferences the record it looks up.
    return Owns(ship) ? std::clamp(SavedTier(ship, stat).Value(), 0, ShipData::MAX_LEVEL) : 0;
}

bool CanUpgrade(const ShipData& ship, ShipStatType stat) {
    return Owns(ship) && TierOf(ship, stat) < ShipData::MAX_LEVEL;
}

void BuyTier(const ShipData& ship, ShipStatType stat, const std::function<void()>& onEnough,
             const std::function<void()>& onNotEnough) {
    const int tier = TierOf(ship, stat);
    // `CanUpgrade` comes first so that nothing is spent at the top tier. From tier 0, the price
    // for 0 is paid and 1 is stored.
    if (CanUpgrade(ship, stat) &&
        AllStats::Global().SoftCurrency.Spend(ship.GetShipImprovementsPrice(tier), onEnough, onNotEnough))
        SavedTier(ship, stat).SetValue(tier + 1);
}

} // namespace Morvale::Halcyn::Menus
