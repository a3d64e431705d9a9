#pragma once

// The small records that `GlobalStats` is made of.

#include "data/stats/ordered_map.h"
#include "data/stats/upgradable_stat.h"
#include "framework/shared_types.h"

#include <optional>
#include <vector>

namespace Morvale::Halcyn::Data {

class BonusDictionary : public SaveableStat<OrderedMap<Framework::BonusType, UpgradableStat>> {
public:
    static constexpr int defaultLockedBonusValue = -1;

    UpgradableStat& operator[](Framework::BonusType type) { return value.At(type); }
    const UpgradableStat& operator[](Framework::BonusType type) const { return value.At(type); }
    UpgradableStat& GetLevel(Framework::BonusType type) { return value.At(type); }

    /// Every bonus is still locked.
    bool IsDefaultState() const;
    /// Adds the missing types, locked; with `reinit` all are missing.
    void Init(bool reinit);

    std::string ToString() const;
};

/// Which bonuses the player has looked at in the bonus menu.
class BonusHighlightDictionary : public SaveableStat<OrderedMap<Framework::BonusType, EditableStat<bool>>> {
public:
    bool operator[](Framework::BonusType type) const { return GetBool(type); }
    bool GetBool(Framework::BonusType type) const { return value.At(type); }
    void SetBool(Framework::BonusType type, bool flag) { value[type] = flag; }

    void Init(bool reinit);
};

/// The owned ships. Names are taken in any case and kept in lower case.
class UnlockedShip : public SaveableStat<OrderedMap<std::string, AllShipStats>> {
public:
    static constexpr const char* firstShip = "Corvel";

    std::vector<std::string> defaultUnlockShip{firstShip};

    bool ContainShipName(const std::string& name) const;
    void AddUnlockedShip(const std::string& name);
    void UnlockShip(const std::string& name);
    /// `onEnough` runs after the payment and before the ship is owned.
    void BuyShip(const std::string& name, int price, ConsumableStat& currency,
                 const std::function<void()>& onEnough = {}, const std::function<void()>& onNotEnough = {});

    void ResetAll();
    void Init() { ResetAll(); }

    int ShipCount() const { return value.Count(); }
    /// The ship must be owned. Null for a value outside the enumeration.
    ShipStatTier* GetShipStat(const std::string& name, ShipStatTier::ShipStatType type);
    const OrderedMap<std::string, AllShipStats>& listUnlockedShips() const { return value; }
};

/// The keys of things unlocked or already seen.
class UnlockedThings : public SaveableStat<std::vector<std::string>> {
public:
    void Unlock(std::string_view key);
    bool IsUnlocked(std::string_view key) const;
};

struct TimeStampedItem {
    std::string name;
    int timeStamp = 0; ///< seconds since 1970
};

class TimeLimitedItems : public SaveableStat<std::optional<std::vector<TimeStampedItem>>> {
public:
    /// When, by the device's clock, that name was first asked for.
    int CheckItem(const std::string& name);
};

class OptionControl : public EditableStat<Framework::InputMode> {
public:
    using EditableStat::operator=;

    /// Never "auto": that is settled, and stored, by the first call.
    Framework::InputMode InputMode();
    void SetInputMode(Framework::InputMode mode) { SetValue(mode); }
    static bool SupportsGyro();
};

/// The ids of the scheduled notifications.
class NotificationDictionary : public SaveableStat<OrderedMap<Framework::NotificationProfile, std::vector<int>>> {
public:
    /// Writing through it requests no save.
    std::vector<int>& operator[](Framework::NotificationProfile profile) { return value[profile]; }

    void Init(bool reinit);
};

struct SaveBonusSlot {
    bool isUnlocked = false;
    Framework::BonusType bonusType = Framework::BonusType::Soft; ///< `Soft` is an empty slot
    int savedTimeStamp = 0;                                      ///< seconds since 1970
};

/// The run's bonus slots as last chosen.
class SaveBonusSlots : public SaveableStat<std::optional<std::vector<SaveBonusSlot>>> {
public:
    /// The first use makes one slot for each bonus type. Writing through it requests no save.
    SaveBonusSlot& operator[](int index);
};

struct EventRetentionPerDifficulty : PerDifficultyStat<EditableStat<bool>> {
    void MarkEventAsSent(DifficultyIndex difficulty) { (*this)[difficulty] = true; }
    bool HasSentEvent(DifficultyIndex difficulty) const { return (*this)[difficulty]; }
};

} // namespace Morvale::Halcyn::Data
