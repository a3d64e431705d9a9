/*
 * Reads the tuning of the bonuses and answers questions of price, level and unlocking, partly from
 * the player's global stats. BonusData::Read fills the list and then calls Init, which builds the
 * lookup by type; until that has run, GetBonus throws.
 */
#include "game/bonuses/bonus_data.h"

#include "data/all_stats.h"
#include "engine/assets/assets.h"

namespace Morvale::Halcyn::Game {

namespace {
constexpr const char* shippedFile = "bonuses/bonuses.json";
}

BonusType ReadBonusType(const AssetNode& node) {
    using enum BonusType;
    const auto name = node.As<std::string>();
    // The two pickup kinds are not tried, so naming one fails just as an unknown name does.
    for (const BonusType type : {Magnet, Multiplicator, Shield, Slowmotion, Shockwave})
        if (ToString(type) == name)
            return type;
    node.Fail("unknown bonus \"" + name + "\"");
}

BonusObject BonusObject::Read(const AssetNode& node) {
    BonusObject bonus;
    bonus.type = ReadBonusType(node["type"]);
    bonus.objectName = ToString(bonus.type);
    bonus.priceExpression = node.Get<MathExpression>("priceExpression");
    bonus.priceToUnlock = node.Get<int>("priceToUnlock");
    bonus.levelRequierement = node.Get<int>("levelRequierement");
    bonus.roundTo = node.Get<int>("roundTo");
    // PriceByLevel divides by this, so 0 must not get through.
    node["roundTo"].Require(bonus.roundTo > 0, "must be above 0");
    bonus.durationCurve = node.Get<Curve>("durationCurve");
    bonus.cooldownCurve = node.Get<Curve>("cooldownCurve");
    node["durationCurve"].Require(bonus.Duration(0) > 0, "must be above 0");
    return bonus;
}

float BonusObject::PriceByLevel(int level) const {
    const auto step = static_cast<float>(roundTo);
    // Rounds to the nearest step: with roundTo 50, a price of 1234 is 24.68 steps, becomes 25 and
    // gives 1250. In the default rounding mode a tie goes to the even step, so 125 gives 100.
    return std::nearbyint(priceExpression.SolveFor(static_cast<float>(level)) / step) * step;
}

int BonusObject::SavedLevel() const {
    return AllStats::Global().BonusLevels[type];
}

bool BonusObject::IsUnlockable() const {
    return AllStats::Global().playerLevel.Total() >= levelRequierement;
}

BonusData BonusData::Read(const AssetNode& node) {
    BonusData data;
    // Set before Init, which puts this name into its error about a type listed twice.
    data.objectName = "BonusData";
    data.bonusList = node.Get<std::vector<BonusObject>>("bonusList");
    data.nbUpgrade = node.Get<int>("nbUpgrade");
    data.Init();
    return data;
}

BonusData& BonusData::Shipped() {
    return Assets::Load<BonusData>(shippedFile);
}

} // namespace Morvale::Halcyn::Game
