/*
 * Turns an enumeration into a compile-time count and an array of its values. The argument's type
 * picks a LastOf overload, enumCount adds one to that enumerator, and EnumValues casts the indices
 * below the count. An enumerator added after the last one is left out until its LastOf names it.
 */
#pragma once

#include "data/profile/progression.h"
#include "data/stats/upgradable_stat.h"
#include "framework/shared_types.h"

// The enumerations that the profile holds all count from 0. A save with a number past the last value is refused.
namespace Morvale::Halcyn::Data {

constexpr auto LastOf(Framework::BonusType) {
    return Framework::BonusType::MultiplicatedSoft;
}
constexpr auto LastOf(Framework::InputMode) {
    return Framework::InputMode::controller;
}
constexpr auto LastOf(Framework::NotificationProfile) {
    return Framework::NotificationProfile::Item;
}
constexpr auto LastOf(Framework::VFXTier) {
    return Framework::VFXTier::high;
}
constexpr auto LastOf(eFTUEStep) {
    return eFTUEStep::Ended;
}
constexpr auto LastOf(PilotStat::Type) {
    return PilotStat::Type::Brake;
}
constexpr auto LastOf(ShipStatTier::ShipStatType) {
    return ShipStatTier::ShipStatType::Brake;
}

// PilotStat::Type ends at Brake, which is 2, so its count is 3.
template <class Enum>
inline constexpr std::size_t enumCount = static_cast<std::size_t>(LastOf(Enum{})) + 1;

template <class Enum>
constexpr std::array<Enum, enumCount<Enum>> EnumValues() {
    std::array<Enum, enumCount<Enum>> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<Enum>(i);
    return values;
}

} // namespace Morvale::Halcyn::Data
