/*
 * Rasterises glyphs and sprites on first request, packs them into a square of shelves and
 * remembers where each one landed. The lookups go through `Store`, which finds room with
 * `Allocate` and queues the padded bitmap as an upload; the texture itself is filled elsewhere,
 * from `TakeUploads`. When no room is left, `Store` raises `full` and returns an empty rectangle,
 * which stays cached until `Clear`. References to regions hold until then as well.
 */
#include "engine/canvas/atlas.h"

#include "engine/canvas/font.h"
#include "engine/canvas/vector_art.h"

#include <bit>

namespace Engine {

namespace {

constexpr int opaque = 255;

// Lengths in the key are quarter pixels, so a size of 50 means 12.5 pixels. A glow's spread is the
// exception and goes to the blur unscaled.
Coverage RasteriseGlyph(GlyphKey key) {
    constexpr float step = 1.0f / GlyphKey::stepsPerPixel;
    glm::mat3 shift(1);
    shift[2].x = key.shift * step;
    const Outline outline = Font::Get(key.bold).OutlineOf(key.glyph, key.size * step).Transformed(shift);
    // A spread of 6 is 1.5 pixels and gives a stroke 3 pixels wide.
    if (key.layer == GlyphKey::Layer::Outline)
        return outline.Stroked({.width = 2 * key.spread * step}).Rasterise();
    if (key.layer == GlyphKey::Layer::Face || outline.Empty())
        return outline.Rasterise();

    // Thin stems would blur away to almost nothing.
    constexpr float gain = 1.8f;
    Coverage glow = outline.Rasterise().Blurred(Vec2(key.spread));
    // Clamped before the cast, since 200 * 1.8 = 360 would not fit a byte.
    for (std::uint8_t& value : glow.values)
        value = static_cast<std::uint8_t>(std::min<float>(value * gain, opaque));
    return glow;
}

/// White, inside one pixel of nothing, so that a glyph's edge stays smooth when it is turned or scaled.
Bitmap Framed(const Coverage& coverage) {
    Bitmap bitmap(coverage.size + 2);
    auto value = coverage.values.begin();
    for (int y = 0; y < coverage.size.y; ++y)
        for (int x = 0; x < coverage.size.x; ++x)
            bitmap.At(x + 1, y + 1) = Pixel(*value++);
    return bitmap;
}

// Compares every pixel inside the border with the lowest left one and gives up at the first
// difference. A border that leaves no middle yields no colour.
std::optional<Pixel> OnlyColor(const Bitmap& bitmap, const Margins& border) {
    const Rect middle = border.Inset({{0, 0}, Vec2(bitmap.size)});
    if (middle.Empty())
        return std::nullopt;
    const IVec2 low(middle.min), high(middle.max);
    for (int y = low.y; y < high.y; ++y)
        for (int x = low.x; x < high.x; ++x)
            if (bitmap.At(x, y) != bitmap.At(low.x, low.y))
                return std::nullopt;
    return bitmap.At(low.x, low.y);
}

} // namespace

const Atlas::Region& Atlas::GlyphRegion(GlyphKey key) {
    const auto [entry, added] = glyphs.try_emplace(std::bit_cast<std::uint64_t>(key));
    // A blank glyph keeps its empty region in the map, so it is not rasterised again. The bearing
    // moves back by one pixel because `Framed` put a pixel of nothing before the coverage.
    if (added)
        if (const Coverage coverage = RasteriseGlyph(key); !coverage.values.empty())
            entry->second = {Store(Framed(coverage)), Vec2(coverage.origin - 1)};
    return entry->second;
}

const Atlas::Region& Atlas::SpriteRegion(const VectorArt& art, IVec2 pixels) {
    pixels = glm::clamp(pixels, 1, largestSprite);
    const auto [entry, added] = sprites.try_emplace({&art, pixels.x, pixels.y});
    Region& region = entry->second;
    if (added) {
        const Bitmap bitmap = art.Rasterise(pixels);
        region.texels = Store(bitmap);
        const Vec2 scale = Vec2(pixels) / art.size;
        // Rounded to whole pixels, so that the slices are cut between texels and `OnlyColor` looks
        // at exactly the middle.
        region.border = {std::round(art.border.left * scale.x), std::round(art.border.right * scale.x),
                         std::round(art.border.top * scale.y), std::round(art.border.bottom * scale.y)};
        region.plainMiddle = OnlyColor(bitmap, region.border);
    }
    return region;
}

std::optional<Pixel> Atlas::PlainColor(const VectorArt& art) {
    constexpr int probeSide = 16;
    const auto [entry, added] = plainColors.try_emplace(&art);
    if (added)
        entry->second = OnlyColor(art.Rasterise(IVec2(probeSide)), {});
    return entry->second;
}

Vec2 Atlas::WhiteTexel() {
    if (!white) {
        Bitmap dot({1, 1});
        dot.At(0, 0) = Pixel(opaque);
        white = Store(dot).Center();
    }
    return *white;
}

// `plainColors` stays, because a colour does not depend on where anything lies in the atlas.
void Atlas::Clear() {
    full = false;
    shelves.clear();
    uploads.clear();
    white.reset();
    glyphs.clear();
    sprites.clear();
}

void Atlas::Grow() {
    Clear();
    side = 2 * firstSide;
}

/// With its edge repeated around it, so that filtering never reads a neighbour and stretched pieces butt cleanly.
Rect Atlas::Store(const Bitmap& bitmap) {
    // A 10x12 bitmap takes up 12x14 texels, but the rectangle returned covers only the inner
    // 10x12.
    const auto corner = Allocate(bitmap.size + 2);
    if (!corner) {
        full = true;
        return {};
    }
    Bitmap padded(bitmap.size + 2);
    for (int y = 0; y < padded.size.y; ++y)
        for (int x = 0; x < padded.size.x; ++x)
            padded.At(x, y) =
                bitmap.At(std::clamp(x - 1, 0, bitmap.size.x - 1), std::clamp(y - 1, 0, bitmap.size.y - 1));
    uploads.push_back({*corner, std::move(padded)});
    return {Vec2(*corner + 1), Vec2(*corner + 1 + bitmap.size)};
}

std::optional<IVec2> Atlas::Allocate(IVec2 size) {
    // Shelves come in few heights, each at most a quarter above what it holds, so that they fill up.
    const int grain = std::max(static_cast<int>(std::bit_floor(static_cast<unsigned>(size.y))) / 4, 4);
    // A height of 50 has grain 32 / 4 = 8 and goes on a shelf of 56; a height of 20 has grain 4
    // and fits its shelf exactly.
    const int height = (size.y + grain - 1) / grain * grain;
    for (Shelf& shelf : shelves)
        if (shelf.height == height && shelf.used + size.x <= side)
            return IVec2(std::exchange(shelf.used, shelf.used + size.x), shelf.y);

    // A new shelf starts where the last one ends, so shelves never overlap and a shelf's height is
    // never changed.
    const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (top + height > side || size.x > side)
        return std::nullopt;
    shelves.push_back({top, height, size.x});
    return IVec2(0, top);
}

} // namespace Engine
