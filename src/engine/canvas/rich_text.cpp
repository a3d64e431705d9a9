/*
 * Shows marked-up text and does the costly work only when someone asks for it. The cache has
 * stages: letters and unwrapped size depend on text and format, the wrapped height also on the
 * width, and the layout on the whole box. Drawing and the queries go through Parsed or Layout,
 * which renew just what is out of date. References into the cache last only until the text or
 * format changes.
 */
#include "engine/canvas/rich_text.h"

#include "engine/assets/asset_node.h"
#include "engine/canvas/text_drawing.h"
#include "engine/canvas/text_layout.h"
#include "engine/canvas/utf8.h"

namespace Engine {

FontMaterial FontMaterial::Read(const AssetNode& node) {
    const FontMaterial plain;
    return {node.Get("outlineWidth", plain.outlineWidth), node.Get("outlineColor", plain.outlineColor),
            node.Get("glowRadius", plain.glowRadius), node.Get("glowColor", plain.glowColor),
            node.Get("glowPower", plain.glowPower)};
}

/// All that follows from one text in one format.
struct RichText::Cache {
    TextFormat format;
    std::vector<Letter> letters;
    Vec2 unwrapped;
    // Both optionals start empty, so the first request computes its result even for a rectangle of
    // size zero.
    std::optional<Vec2> wrapped; ///< the width that was offered, and the height that came of it
    std::optional<Vec2> box;     ///< that `layout` is for
    TextLayout layout;
};

RichText::RichText(std::string text, float fontSize, Color color)
    : RichText(std::move(text), TextFormat{.fontSize = fontSize}, color) {}

RichText::RichText(std::string text, const TextFormat& format, Color color)
    : Graphic(color, false), TextFormat(format), text(std::move(text)) {}

// Defined here because `unique_ptr` needs the complete `Cache` to delete it.
RichText::~RichText() = default;

// The chained setters leave the cache alone; `Parsed` notices a changed format by comparing it.
RichText& RichText::Align(Vec2 anchor) {
    align = anchor;
    return *this;
}

RichText& RichText::Bold() {
    bold = true;
    return *this;
}

RichText& RichText::SingleLine() {
    wrap = false;
    return *this;
}

RichText& RichText::Literal() {
    literal = true;
    return *this;
}

RichText& RichText::AutoSize(float smallest) {
    minFontSize = smallest;
    return *this;
}

void RichText::SetText(std::string_view value) {
    if (value == text)
        return;
    text = value;
    cache.reset();
}

RichText::Cache& RichText::Parsed() {
    const TextFormat& format = *this;
    // The fields are public and can change unannounced, so the format is compared at each use. A
    // new cache also drops the wrapped height and the layout.
    if (!cache || cache->format != format) {
        auto letters = ParseMarkup(text, format);
        const Vec2 unwrapped = TextLayout::Measure(letters, format, 0);
        cache = std::make_unique<Cache>(format, std::move(letters), unwrapped);
    }
    return *cache;
}

const TextLayout& RichText::Layout() {
    Cache& parsed = Parsed();
    // Only the size counts, so moving the rectangle keeps the layout.
    if (const Vec2 box = GetRect().Size(); parsed.box != box) {
        parsed.box = box;
        parsed.layout = TextLayout::Make(parsed.letters, parsed.format, box);
    }
    return parsed.layout;
}

std::string RichText::PlainText() {
    std::string plain;
    for (const Letter& letter : Parsed().letters)
        if (!letter.sprite)
            Utf8::Append(plain, letter.character);
    return plain;
}

float RichText::FittedFontSize() {
    return Layout().fontSize;
}

Vec2 RichText::TextSize() {
    return Layout().size;
}

int RichText::LineCount() {
    return Layout().lineCount;
}

bool RichText::Overflows() {
    return Layout().overflows;
}

std::vector<float> RichText::CaretOffsets() {
    const float size = FittedFontSize();
    std::vector<float> offsets{0};
    // Advances are fractions of the font size: 0.5 and 0.6 at size 20 give 0, 10 and 22. Sprites
    // count too, though `PlainText` omits them.
    for (const Letter& letter : Parsed().letters)
        offsets.push_back(offsets.back() + letter.advance * size);
    return offsets;
}

float RichText::Measure(Orientation side) {
    Cache& parsed = Parsed();
    if (side == Orientation::Horizontal)
        return parsed.unwrapped.x;
    // Uses the width the rectangle has now, so settle the width before asking for the height.
    if (const float width = GetRect().Width(); !parsed.wrapped || parsed.wrapped->x != width)
        parsed.wrapped = Vec2(width, TextLayout::Measure(parsed.letters, parsed.format, width).y);
    return parsed.wrapped->y;
}

void RichText::Draw(Painter& painter) {
    // Invisible or empty text returns before anything is parsed or laid out.
    if (const Color shown = color * tint; shown.a > 0 && !text.empty())
        DrawText(painter, Layout(), GetRect().LocalArea().At(Anchor::topLeft), shown, material);
}

} // namespace Engine
