/*
 * Reads and writes single code points of UTF-8 strings with ICU's macros.
 */
#include "engine/canvas/utf8.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

namespace Engine::Utf8 {

// The text must hold at least one byte, since the macro reads the first one unchecked. Ill-formed
// bytes give U+FFFD; the bytes C3 A9 give U+00E9 and shorten the view by two.
char32_t Take(std::string_view& text) {
    const auto available = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), U8_MAX_LENGTH));
    std::int32_t used = 0;
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(reinterpret_cast<const std::uint8_t*>(text.data()), used, available, character);
    text.remove_prefix(static_cast<std::size_t>(used));
    return static_cast<char32_t>(character);
}

void Append(std::string& text, char32_t character) {
    char bytes[U8_MAX_LENGTH];
    std::size_t used = 0;
    U8_APPEND_UNSAFE(bytes, used, character);
    text.append(bytes, used);
}

} // namespace Engine::Utf8
