/*
 * Reads one difficulty's pickup spacing and patterns from an asset.
 */
#include "game/bonuses/bonus_blackboard.h"

namespace Morvale::Halcyn::Game {

BonusBlackboard BonusBlackboard::Read(const AssetNode& node) {
    BonusBlackboard record;
    record.spawnDistance = node.Get<MinMaxFloat>("spawnDistance");
    // MinMaxFloat::Read checks only the order of the ends, so 0 and negative distances are refused
    // here.
    node["spawnDistance"].Require(record.spawnDistance.min > 0 && record.spawnDistance.max > 0, "must be above 0");
    record.patterns = node.Get<std::vector<Pattern>>("patterns");
    return record;
}

} // namespace Morvale::Halcyn::Game
