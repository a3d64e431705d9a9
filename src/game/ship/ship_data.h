#pragma once

#include "framework/expressions/math_expression.h"
#include "framework/utils/data_asset.h"

namespace Morvale::Halcyn::Game {

/// One ship: what it costs, and the formulas that turn its upgrade tiers into driving values.
class ShipData : public DataAsset {
public:
    enum class PriceType { soft, hard };

    static constexpr int MAX_LEVEL = 7;

    static ShipData Read(const AssetNode& node);

    int price = 0;
    PriceType priceType = PriceType::soft;
    bool shopPack = false; ///< comes with a pack of the shop
    float baseAcceleration = 0;
    float baseBrake = 0;
    float baseManeuverability = 0;
    MathExpression accelerationExpression; ///< of the base value plus 2 for each tier, as are the next two
    MathExpression brakeExpression;
    MathExpression maneuverabilityExpression;
    MathExpression priceExpression; ///< of an upgrade, by level
    std::string preview;            ///< the name of its sprite
    std::string roleKey, storyKey;  ///< what the garage says of it
    std::string shipMaterial;       ///< the name of its material, once unlocked

    float GetShipAcceleration(int level) const;
    float GetShipBrake(int level) const;
    float GetShipManeuverabilityLateral(int level) const;
    float GetShipManeuverabilityVelocity(int level) const;
    /// Warns beyond `MAX_LEVEL`, and still answers.
    int GetShipImprovementsPrice(int level) const;

    float PriceEvaluate(float x) const { return priceExpression.SolveFor(x); }
    float AccelerationEvaluate(float x) const { return accelerationExpression.SolveFor(x); }
    float BrakeEvaluate(float x) const { return brakeExpression.SolveFor(x); }
    float ManeuverabilityEvaluate(float x) const { return maneuverabilityExpression.SolveFor(x); }
};

} // namespace Morvale::Halcyn::Game
