#pragma once

#include "data/stats/saveable_stat.h"

namespace Morvale::Halcyn::Data {

/// A level; -1 is locked.
class UpgradableStat : public SaveableStat<int> {
public:
    explicit UpgradableStat(int level = 0) : SaveableStat(level) {}
    virtual ~UpgradableStat() = default;

    virtual void Upgrade();
    virtual bool CanUpgrade(int maxLevel) const { return value < maxLevel; }
    /// Never gives less than 0, even from locked.
    virtual void Downgrade();
};

class PilotStat : public UpgradableStat {
public:
    enum class Type { Acceleration, Maneuverability, Brake };

    explicit PilotStat(Type type = Type::Acceleration) : type(type) {}

    /// Always true; past the maximum it warns.
    bool CanUpgrade(int maxLevel) const override;

    Type type;
};

class ShipStatTier : public UpgradableStat {
public:
    enum class ShipStatType { Acceleration, Maneuverability, Brake };

    ShipStatTier(int tier, ShipStatType type) : UpgradableStat(tier), type(type) {}

    ShipStatType type;
};

/// The three tiers of one owned ship.
struct AllShipStats {
    AllShipStats() : AllShipStats(0, 0, 0) {}
    AllShipStats(int acceleration, int brake, int maneuverability);

    /// Null for a value outside the enumeration.
    ShipStatTier* GetStat(ShipStatTier::ShipStatType type);

    ShipStatTier acceleration;
    ShipStatTier brake;
    ShipStatTier maneuverability;
};

} // namespace Morvale::Halcyn::Data
