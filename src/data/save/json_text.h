#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace MorvaleTools::SaveSystem {

using Json = nlohmann::ordered_json;

enum class MemberOrder {
    AsHeld,
    Sorted, ///< by `KeyPrecedes`, but for the objects that are themselves elements of an array
};

/// The order of the keys in a save: that of a dictionary, where case counts last and punctuation comes first.
bool KeyPrecedes(std::string_view a, std::string_view b);

/// Without blanks, and with each number in the shortest form that reads back the same.
std::string CompactText(const Json& json, MemberOrder order);

/// Throws `UnreadableSave` for a malformed text, and for one nested deeply enough to exhaust the stack of a walk.
Json ParseJson(std::string_view text);

} // namespace MorvaleTools::SaveSystem
