/*
 * Parses hex colours and blends two colours channel by channel, alpha included.
 */
#include "engine/math/color.h"

#include "engine/math/scalar.h"

#include <charconv>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    std::uint32_t bits = 0;
    // A character that is not a hex digit stops from_chars before the end.
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end())
        return std::nullopt;
    // With nine characters the lowest byte is alpha: #FF000080 becomes Hex(0xFF0000, 128 / 255).
    return text.size() == 7 ? Hex(bits) : Hex(bits >> 8, static_cast<float>(bits & 0xff) / 255);
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

} // namespace Engine
