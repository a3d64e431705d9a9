#include "framework/events/halcyn_event_type.h"

namespace Morvale::Halcyn::Framework {
namespace {

constexpr std::pair<HalcynEventType, std::string_view> names[] = {
#define HALCYN_EVENT(name, value, ...) {HalcynEventType::name, #name},
#include "framework/events/event_list.inc"
#undef HALCYN_EVENT
};

} // namespace

std::string_view ToString(HalcynEventType type) {
    for (const auto& [candidate, name] : names)
        if (candidate == type)
            return name;
    return "(unknown event)";
}

std::optional<HalcynEventType> EventTypeNamed(std::string_view name) {
    for (const auto& [type, candidate] : names)
        if (candidate == name)
            return type;
    return std::nullopt;
}

} // namespace Morvale::Halcyn::Framework
