#pragma once

#include "framework/prelude.h"
#include "framework/shared_types.h"

#include <optional>

namespace Morvale::Halcyn::Data {
class SaveData;
}
namespace Morvale::Halcyn::Game {
class ShipData;
}

namespace Morvale::Halcyn::Framework {

enum class HalcynEventType : int {
#define HALCYN_EVENT(name, value, ...) name = value,
#include "framework/events/event_list.inc"
#undef HALCYN_EVENT
};

std::string_view ToString(HalcynEventType type);
std::optional<HalcynEventType> EventTypeNamed(std::string_view name);

/// An event type with the payload that it is raised or heard with. Code uses the constants of `Event`; where data
/// names the type, make one: `EventKey<Object&>{type}`.
template <class... Payload>
struct EventKey {
    HalcynEventType type;

    constexpr operator HalcynEventType() const { return type; }
};

/// Every event type with its payload, so that the compiler checks handlers and raises: `Event::OnCrash`.
namespace Event {
#define HALCYN_EVENT(name, value, ...) inline constexpr EventKey<__VA_ARGS__> name{HalcynEventType::name};
#include "framework/events/event_list.inc"
#undef HALCYN_EVENT
} // namespace Event

} // namespace Morvale::Halcyn::Framework
