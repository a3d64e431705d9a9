#pragma once

#include "framework/expressions/math_expression.h"
#include "framework/shared_types.h"
#include "framework/utils/data_asset.h"

#include <map>

namespace Morvale::Halcyn::Game {

/// By its name in an asset; only the five real bonuses are known.
BonusType ReadBonusType(const AssetNode& node);
/// False for the two kinds of pickup, which share the enumeration.
constexpr bool IsRealBonus(BonusType type) {
    return type != BonusType::Soft && type != BonusType::MultiplicatedSoft;
}

/// The tuning of one bonus. A level is the saved one: -1 while locked, then 0 to `BonusData::nbUpgrade`.
/// Prices are in hard currency.
struct BonusObject : DataAsset {
    BonusType type = BonusType::Soft;
    MathExpression priceExpression;
    int priceToUnlock = 0;
    int levelRequierement = 0; ///< the player's total level
    int roundTo = 1;
    Curve durationCurve; ///< seconds by level, as is the cooldown
    Curve cooldownCurve;

    static BonusObject Read(const AssetNode& node);

    /// A multiple of `roundTo`.
    float PriceByLevel(int level) const;
    int PriceToUnlock() const { return priceToUnlock; }
    std::function<float(float)> PriceEvaluate() const { return priceExpression.ToFunc(); }
    float Duration(int level) const { return durationCurve.Evaluate(static_cast<float>(level)); }
    float Cooldown(int level) const { return cooldownCurve.Evaluate(static_cast<float>(level)); }

    int SavedLevel() const;
    bool IsUnlocked() const { return SavedLevel() >= 0; }
    bool IsUnlockable() const;
};

/// One entry for each bonus, in the order that the menus show them.
template <class Entry>
struct BonusTable : DataAsset {
    std::vector<Entry> bonusList;

    /// Builds the lookup. A type listed twice is an `AssetError`.
    void Init() {
        std::map<BonusType, std::size_t> built;
        for (const Entry& entry : bonusList)
            if (!built.emplace(entry.type, built.size()).second)
                throw AssetError(objectName + ": " + std::string(ToString(entry.type)) + " is listed twice");
        bonusDictionary = std::move(built);
    }
    bool IsInit() const { return bonusDictionary.has_value(); }

    /// Throws for a type that is not listed.
    const Entry& GetBonus(BonusType type) const { return bonusList.at(bonusDictionary.value().at(type)); }
    const Entry& operator[](BonusType type) const { return GetBonus(type); }
    const std::vector<Entry>& Values() const { return bonusList; }

private:
    std::optional<std::map<BonusType, std::size_t>> bonusDictionary;
};

struct BonusData : BonusTable<BonusObject> {
    int nbUpgrade = 0; ///< the highest level

    static BonusData Read(const AssetNode& node);
    static BonusData& Shipped();

    int NbUpgrade() const { return nbUpgrade; }
};

} // namespace Morvale::Halcyn::Game
