#pragma once

#include "engine/canvas/sprite.h"
#include "engine/canvas/text_format.h"

#include <optional>

namespace Engine {

/// A character or an inline sprite, with what the tags around it say.
struct Letter {
    char32_t character = 0; ///< 0 for a sprite
    Sprite sprite;
    std::optional<Color> color; ///< instead of the text's own, whose alpha still counts
    bool bold = false;
    bool struck = false;
    unsigned glyph = 0;
    float advance = 0; ///< in font sizes
};

/// An inline sprite's height, in font sizes.
inline constexpr float inlineSpriteHeight = 1;

/// Obeys the tags that `RichText` lists, unless the format is literal.
std::vector<Letter> ParseMarkup(std::string_view text, const TextFormat& format);

/// That character in the style of `like`.
Letter MakeLetter(char32_t character, Letter like, const TextFormat& format);

} // namespace Engine
