/*
 * Writes JSON as compact text and reads it back with a limit on its depth. `CompactText` walks the
 * value through `Append` and `AppendObject`, which call each other for nested values, and leaves
 * the rest to `AppendPlain`. Sorting affects the text alone, not the value held. Keys are compared
 * by the root collation, so their order does not depend on the device's language.
 */
#include "data/save/json_text.h"

#include "data/save/serialization_helper.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <unicode/coll.h>

namespace MorvaleTools::SaveSystem {
namespace {

/// Several times what a profile needs.
constexpr int maximumDepth = 64;

/// Threads may share it, since it never changes.
const icu::Collator& InvariantCollator() {
    // Made on the first call, and by one thread even if several arrive together. If that throws,
    // the next call tries again.
    static const std::unique_ptr<const icu::Collator> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status))
            throw std::runtime_error(fmt::format("no collation data: {}", u_errorName(status)));
        return made;
    }();
    return *collator;
}

void AppendPlain(std::string& text, const Json& value) {
    if (!value.is_number_float()) {
        // Invalid UTF-8 is written as the replacement character; by default `dump` would throw.
        text += value.dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
    }
    const std::string number = fmt::format("{}", value.get<double>());
    text += number;
    // A whole number such as 3.0 is formatted as "3" and would be read back as an integer, so it
    // becomes "3.0". A text like "1e+20" already reads as a float.
    if (number.find_first_of(".e") == std::string::npos)
        text += ".0";
}

void Append(std::string& text, const Json& value, MemberOrder order, bool isElement);

void AppendObject(std::string& text, const Json& object, MemberOrder order, bool isElement) {
    // Pointers are sorted in place of the members, which saves copying whole subtrees.
    std::vector<const Json::object_t::value_type*> members;
    for (const auto& member : object.get_ref<const Json::object_t&>())
        members.push_back(&member);
    // Stable, so keys that the collator holds equal keep the order they had.
    if (order == MemberOrder::Sorted && !isElement)
        std::ranges::stable_sort(members, [](auto* a, auto* b) { return KeyPrecedes(a->first, b->first); });

    text += '{';
    for (const auto* member : members) {
        if (member != members.front())
            text += ',';
        AppendPlain(text, member->first);
        text += ':';
        // The exemption of array elements does not pass down: in [{"b":{"d":1,"c":2},"a":3}] the
        // element keeps b before a, while the object under b is written with c first.
        Append(text, member->second, order, false);
    }
    text += '}';
}

void Append(std::string& text, const Json& value, MemberOrder order, bool isElement) {
    if (value.is_object()) {
        AppendObject(text, value, order, isElement);
    } else if (value.is_array()) {
        text += '[';
        for (const Json& element : value) {
            // Elements are told apart by address, since equal values may occur twice. An empty
            // array never reaches `front`.
            if (&element != &value.front())
                text += ',';
            Append(text, element, order, true);
        }
        text += ']';
    } else {
        AppendPlain(text, value);
    }
}

} // namespace

bool KeyPrecedes(std::string_view a, std::string_view b) {
    UErrorCode status = U_ZERO_ERROR;
    return InvariantCollator().compareUTF8(a, b, status) == UCOL_LESS;
}

std::string CompactText(const Json& json, MemberOrder order) {
    std::string text;
    Append(text, json, order, false);
    return text;
}

Json ParseJson(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        // Checked while parsing, so the parse stops before a deeper tree is built.
        if (depth > maximumDepth)
            throw UnreadableSave("the JSON is nested too deeply");
        return true;
    };
    // With false, a syntax error yields a discarded value and no exception of the library, so
    // callers have a single exception type to handle.
    Json json = Json::parse(text, limitDepth, false);
    if (json.is_discarded())
        throw UnreadableSave("the JSON is malformed");
    return json;
}

} // namespace MorvaleTools::SaveSystem
