/*
 * Implements the profile's small records: bonus levels, owned ships, unlocked keys, first-seen
 * times, input mode, notifications and bonus slots. The `Init(bool)` methods fill in missing
 * enumeration entries and leave stored ones alone unless told to start over. Other records are
 * completed on first use, such as the time stamps, the input mode and the slots.
 */
#include "data/profile/global_records.h"

#include "data/stats/enum_range.h"
#include "engine/input/input.h"
#include "framework/prelude.h"
#include "framework/utils/date_and_time.h"
#include "framework/utils/string_utils.h"

namespace Morvale::Halcyn::Data {

// Also true of an empty dictionary, before `Init` has filled it.
bool BonusDictionary::IsDefaultState() const {
    return std::ranges::all_of(value, [](const auto& entry) { return entry.second == defaultLockedBonusValue; });
}

void BonusDictionary::Init(bool reinit) {
    if (reinit)
        SetValue({});
    // `At` is used for reading bonuses elsewhere, so every type needs an entry, even a locked one
    // at -1.
    for (const BonusType type : EnumValues<BonusType>())
        if (!value.Contains(type))
            value[type].SetValue(defaultLockedBonusValue);
}

std::string BonusDictionary::ToString() const {
    std::string text;
    for (const auto& [type, level] : value)
        text += fmt::format("{} : {} ", Framework::ToString(type), level.Value());
    return text;
}

void BonusHighlightDictionary::Init(bool reinit) {
    if (reinit)
        SetValue({});
    for (const BonusType type : EnumValues<BonusType>())
        if (!value.Contains(type))
            SetBool(type, false);
}

bool UnlockedShip::ContainShipName(const std::string& name) const {
    return value.Contains(StringUtils::ToLower(name));
}

// An owned ship is left as it is, since assigning fresh stats would reset its tiers. "CORVEL" and
// "Corvel" are the same ship.
void UnlockedShip::AddUnlockedShip(const std::string& name) {
    if (!ContainShipName(name))
        value[StringUtils::ToLower(name)] = AllShipStats();
}

void UnlockedShip::UnlockShip(const std::string& name) {
    AddUnlockedShip(name);
    Save();
}

// The ship is added only if `Spend` reports success.
void UnlockedShip::BuyShip(const std::string& name, int price, ConsumableStat& currency,
                           const std::function<void()>& onEnough, const std::function<void()>& onNotEnough) {
    if (currency.Spend(price, onEnough, onNotEnough))
        UnlockShip(name);
}

// Drops every ship with its stats, bought ones included, then adds the default ones afresh.
void UnlockedShip::ResetAll() {
    SetValue({});
    for (const std::string& name : defaultUnlockShip)
        AddUnlockedShip(name);
}

ShipStatTier* UnlockedShip::GetShipStat(const std::string& name, ShipStatTier::ShipStatType type) {
    return value.At(StringUtils::ToLower(name)).GetStat(type);
}

// A key already present is neither stored twice nor saved again.
void UnlockedThings::Unlock(std::string_view key) {
    if (IsUnlocked(key))
        return;
    value.emplace_back(key);
    Save();
}

bool UnlockedThings::IsUnlocked(std::string_view key) const {
    return std::ranges::find(value, key) != value.end();
}

// The first request for a name stamps and saves it; later ones return that same stamp, however
// much time has passed.
int TimeLimitedItems::CheckItem(const std::string& name) {
    auto& items = value ? *value : value.emplace();
    if (const auto item = std::ranges::find(items, name, &TimeStampedItem::name); item != items.end())
        return item->timeStamp;
    items.push_back({name, DateAndTime::GetTimeStamp(Time::UtcNow())});
    Save();
    return items.back().timeStamp;
}

// Inside the class the bare name means this method, hence the qualified enumeration. Once settled,
// the mode no longer depends on whether there is a gyroscope.
InputMode OptionControl::InputMode() {
    if (value == Framework::InputMode::automatic)
        SetValue(SupportsGyro() ? Framework::InputMode::gyro : Framework::InputMode::analog);
    return value;
}

bool OptionControl::SupportsGyro() {
    return Input::HasGyroscope();
}

void NotificationDictionary::Init(bool reinit) {
    if (reinit)
        SetValue({});
    for (const NotificationProfile profile : EnumValues<NotificationProfile>())
        if (!value.Contains(profile))
            value[profile] = {};
}

// An index outside the slots throws `std::out_of_range`.
SaveBonusSlot& SaveBonusSlots::operator[](int index) {
    if (!value)
        SetValue(std::vector<SaveBonusSlot>(enumCount<BonusType>));
    return value->at(static_cast<std::size_t>(index));
}

} // namespace Morvale::Halcyn::Data
