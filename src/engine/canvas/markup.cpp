/*
 * Turns text with tags into a flat list of letters, each with its own colour, weight, glyph and
 * advance. `ParseMarkup` makes a reader that goes through the text once: tags change its state,
 * and `Style` copies that state into the letters that follow. A sprite tag becomes a letter
 * itself, and a bracket that opens no known tag stays in the text.
 */
#include "engine/canvas/markup.h"

#include "engine/canvas/font.h"
#include "engine/canvas/utf8.h"

namespace Engine {

namespace {

constexpr float spriteGap = 0.1f; ///< in font sizes

/// The value after `name` (which ends in "="), without its quotes; empty when the tag has none.
std::string_view Attribute(std::string_view tag, std::string_view name) {
    const auto start = tag.find(name);
    if (start == tag.npos)
        return {};
    const auto value = tag.substr(start + name.size());
    // Quotes let a value contain spaces. Without a closing quote, or a space after a bare value,
    // the rest of the tag is taken.
    return value.starts_with('"') ? value.substr(1, value.find('"', 1) - 1) : value.substr(0, value.find(' '));
}

std::optional<Color> ColorIn(std::string_view tag) {
    // Lighter than the pure colours, which are hard to read on a dark ground.
    constexpr std::pair<std::string_view, std::uint32_t> named[]{{"white", 0xffffff}, {"black", 0x000000},
                                                                 {"red", 0xff4d5e},   {"green", 0x4de87a},
                                                                 {"blue", 0x4da3ff},  {"yellow", 0xffff00}};
    const auto value = Attribute(tag, "color=");
    for (const auto& [name, rgb] : named)
        if (value == name)
            return Color::Hex(rgb);
    return Color::Parse(value);
}

class MarkupReader {
public:
    // Keeps a reference, so the format must outlive the reader.
    explicit MarkupReader(const TextFormat& format) : format(format) {}

    std::vector<Letter> Read(std::string_view text) {
        letters.reserve(text.size());
        while (!text.empty()) {
            // If the tag is refused, only its opening bracket is taken as a character, and a real
            // tag further on is still found.
            const auto close = text.front() == '<' && !format.literal ? text.find('>') : text.npos;
            if (close != text.npos && Obey(text.substr(1, close - 1)))
                text.remove_prefix(close + 1);
            else if (const char32_t character = Utf8::Take(text); character != U'\r' && character != 0)
                letters.push_back(MakeLetter(character, Style(), format));
        }
        // This empties the member, so a reader serves for one text.
        return std::move(letters);
    }

private:
    Letter Style() const {
        return {.color = colors.empty() ? std::nullopt : std::optional(colors.back()),
                .bold = bold || format.bold,
                .struck = struck};
    }

    /// False for what is not a tag.
    bool Obey(std::string_view tag) {
        // Bold and strike are plain switches, so one closing tag ends them however often they were
        // opened. Colours are stacked, and closing one brings back the one before; with none open
        // it does nothing.
        if (tag == "s" || tag == "/s")
            struck = tag == "s";
        else if (tag == "b" || tag == "/b")
            bold = tag == "b";
        else if (tag == "/color")
            colors.resize(colors.size() - !colors.empty());
        else if (tag.starts_with("color=") && ColorIn(tag))
            colors.push_back(*ColorIn(tag));
        else
            return tag.starts_with("sprite") && AddSprite(tag);
        return true;
    }

    bool AddSprite(std::string_view tag) {
        const auto name = Attribute(tag, tag.starts_with("sprite=") ? "sprite=" : "name=");
        // The tag of an unknown sprite then shows as text.
        if (!Sprite::Exists(name))
            return false;
        Letter letter = Style();
        letter.sprite = Sprite(name);
        // Without `tint=1` a sprite takes only the alpha of the surrounding colour, unless it
        // names a colour of its own.
        if (Attribute(tag, "tint=") != "1")
            letter.color = ColorIn(tag).value_or(Colors::white.WithAlpha(letter.color ? letter.color->a : 1));
        // A sprite of 64 by 32 advances by 2 + 0.1 font sizes.
        letter.advance = inlineSpriteHeight * letter.sprite.Size().x / letter.sprite.Size().y + spriteGap;
        letters.push_back(letter);
        return true;
    }

    const TextFormat& format;
    std::vector<Letter> letters;
    std::vector<Color> colors;
    bool bold = false;
    bool struck = false;
};

} // namespace

std::vector<Letter> ParseMarkup(std::string_view text, const TextFormat& format) {
    return MarkupReader(format).Read(text);
}

Letter MakeLetter(char32_t character, Letter like, const TextFormat& format) {
    // A line break borrows the glyph of a space, but gets no advance below, so it adds nothing to
    // a line's width.
    const Font::Glyph glyph = Font::Get(like.bold).GlyphOf(character == U'\n' ? U' ' : character);
    like.character = character;
    // `like` may be an inline sprite, whose picture must not carry over to the character.
    like.sprite = {};
    like.glyph = glyph.index;
    like.advance = character == U'\n' ? 0 : glyph.advance + format.letterSpacing;
    return like;
}

} // namespace Engine
