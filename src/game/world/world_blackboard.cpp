/*
 * Builds one difficulty's pace from its asset node. Each number goes through `Positive()`, and the
 * two limits are checked only once the values they compare have been read.
 */
#include "game/world/world_blackboard.h"

namespace Morvale::Halcyn::Game {

WorldBlackboard WorldBlackboard::Read(const AssetNode& node) {
    WorldBlackboard world;
    world.playerSpeedMultiplier = node["playerSpeedMultiplier"].Positive();
    world.baseDistance = node["baseDistance"].Positive();
    world.maxRemotenessDistance = node["maxRemotenessDistance"].Positive();
    world.minRemotenessDistance = node["minRemotenessDistance"].Positive();
    world.speedRate = node["speedRate"].Positive();
    world.stageTime = node["stageTime"].Positive();
    world.speedIncreaseFormula = node.Get<MathExpression>("speedIncreaseFormula");

    // Equality passes: a dead zone may start exactly at its furthest distance.
    node["baseDistance"].Require(world.baseDistance <= world.maxRemotenessDistance,
                                 "beyond \"maxRemotenessDistance\" the dead zone would never move");
    node["speedRate"].Require(world.speedRate <= 1, "above 1 no ship could escape the dead zone");
    return world;
}

} // namespace Morvale::Halcyn::Game
