#pragma once

#include "platform/input_event.h"

#include <optional>

namespace Platform::Desktop {

/// Nothing for a key that the engine has no use for.
std::optional<Key> KeyFromScancode(int scancode);

/// By SDL's key names, such as "Left" or "Keypad Enter". Throws when no key has that name.
std::optional<Key> KeyFromName(const std::string& name);

} // namespace Platform::Desktop
