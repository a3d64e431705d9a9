/*
 * Gives enumeration values their texts by position, so each list here must keep the order in which
 * the header declares its enumeration.
 */
#include "framework/shared_types.h"

#include <initializer_list>

namespace Morvale::Halcyn::Framework {
namespace {

/// A saved value may lie outside its enumeration.
template <class Enum>
std::string_view NameAmong(Enum value, std::initializer_list<std::string_view> names) {
    // A negative value becomes a huge index, so one comparison covers both ends: among the three
    // VFXTier names 1 gives "medium", while 3 and -1 give "unknown".
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names.begin()[index] : "unknown";
}

} // namespace

std::string_view ToString(BonusType type) {
    return NameAmong(type,
                     {"Soft", "Magnet", "Multiplicator", "Shield", "Slowmotion", "Shockwave", "MultiplicatedSoft"});
}

std::string_view ToString(InputMode mode) {
    return NameAmong(mode, {"auto", "gyro", "runner", "analog", "controller"});
}

std::string_view ToString(NotificationProfile profile) {
    return NameAmong(profile, {"Default", "Energy", "Item"});
}

std::string_view ToString(VFXTier tier) {
    return NameAmong(tier, {"low", "medium", "high"});
}

} // namespace Morvale::Halcyn::Framework
