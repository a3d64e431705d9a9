#pragma once

#include "data/stats/upgradable_stat.h"
#include "game/ship/ship_data.h"

namespace Morvale::Halcyn::Menus {

using ShipStatType = ShipStatTier::ShipStatType;

bool Owns(const Game::ShipData& ship);
/// 0 to `ShipData::MAX_LEVEL` whatever the profile says, and 0 for a ship that is not owned.
int TierOf(const Game::ShipData& ship, ShipStatType stat);
bool CanUpgrade(const Game::ShipData& ship, ShipStatType stat);
/// Buys the next tier with soft currency. Neither action runs when there is no tier to buy.
void BuyTier(const Game::ShipData& ship, ShipStatType stat, const std::function<void()>& onEnough,
             const std::function<void()>& onNotEnough);

} // namespace Morvale::Halcyn::Menus
