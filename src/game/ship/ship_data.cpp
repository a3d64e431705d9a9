/*
 * Reads a ship's entry and computes its driving values. Each stat takes the same path: the tier
 * raises the base value, and the ship's own expression turns that sum into the result. The upgrade
 * price skips the first step and feeds the level straight to its expression.
 */
#include "game/ship/ship_data.h"

#include "framework/global_constants.h"

namespace Morvale::Halcyn::Game {
namespace {

// With 2 for each tier, a base of 10 gives 10 at tier 0, 16 at tier 3 and 24 at tier 7. The level
// isn't clamped here, so callers keep it in range.
float AtTier(float base, int level) {
    return GlobalConstants::UPGRADE_VALUE * static_cast<float>(level) + base;
}

} // namespace

ShipData ShipData::Read(const AssetNode& node) {
    ShipData ship;
    ship.objectName = node.Get<std::string>("name");
    ship.price = node.Get<int>("price");
    // Zero is accepted, so a ship may cost nothing.
    node["price"].Require(ship.price >= 0, "must not be negative");
    ship.priceType = node["priceType"].OneOf<PriceType>({{"soft", PriceType::soft}, {"hard", PriceType::hard}});
    ship.shopPack = node.Get("shopPack", false);
    ship.baseAcceleration = node["baseAcceleration"].Positive();
    ship.baseBrake = node["baseBrake"].Positive();
    ship.baseManeuverability = node["baseManeuverability"].Positive();
    ship.accelerationExpression = node.Get<MathExpression>("accelerationExpression");
    ship.brakeExpression = node.Get<MathExpression>("brakeExpression");
    ship.maneuverabilityExpression = node.Get<MathExpression>("maneuverabilityExpression");
    ship.priceExpression = node.Get<MathExpression>("priceExpression");
    ship.preview = node.Get<std::string>("preview");
    ship.roleKey = node.Get<std::string>("roleKey", {});
    ship.storyKey = node.Get<std::string>("storyKey", {});
    ship.shipMaterial = node.Get<std::string>("shipMaterial");
    return ship;
}

float ShipData::GetShipAcceleration(int level) const {
    return AccelerationEvaluate(AtTier(baseAcceleration, level));
}

float ShipData::GetShipBrake(int level) const {
    return BrakeEvaluate(AtTier(baseBrake, level));
}

float ShipData::GetShipManeuverabilityLateral(int level) const {
    return ManeuverabilityEvaluate(AtTier(baseManeuverability, level));
}

float ShipData::GetShipManeuverabilityVelocity(int level) const {
    // Scales the finished lateral value, so a change to the maneuverability expression or its base
    // moves both limits together.
    return GlobalConstants::BALANCING_MANEUVERABILITY * GetShipManeuverabilityLateral(level);
}

int ShipData::GetShipImprovementsPrice(int level) const {
    // Level 7 passes silently and 8 is the first to warn; the price is computed either way.
    if (level > MAX_LEVEL)
        Log::Warning("You upgraded too many times.");
    return RoundToInt(PriceEvaluate(static_cast<float>(level)));
}

} // namespace Morvale::Halcyn::Game
