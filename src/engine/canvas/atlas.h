#pragma once

#include "engine/canvas/bitmap.h"
#include "engine/canvas/rect.h"

#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace Engine {

struct VectorArt;

/// One way of rasterising one glyph.
struct GlyphKey {
    enum class Layer : std::uint8_t { Face, Outline, Glow };
    static constexpr int stepsPerPixel = 4; ///< of the three lengths below

    std::uint16_t glyph;
    std::uint16_t size;
    std::uint8_t shift;  ///< of the pen, to the right of a pixel's edge
    std::uint8_t spread; ///< an outline's width; a glow's radius, in whole pixels
    Layer layer;
    bool bold;
};

/// The one picture from which the canvas draws: glyphs and sprites are rasterised into it when first asked for.
class Atlas {
public:
    struct Region {
        Rect texels;     ///< empty for a blank glyph, and while the atlas is full
        Vec2 bearing{0}; ///< of a glyph: from the pen to the bottom left, in pixels
        /// Of a nine-sliced sprite: the border in pixels, and the middle's colour if it has only one.
        Margins border;
        std::optional<Pixel> plainMiddle;
    };
    struct Upload {
        IVec2 corner;
        Bitmap bitmap;
    };

    /// The most pixels along one side of a sprite.
    static constexpr int largestSprite = 2000;

    const Region& GlyphRegion(GlyphKey key);
    const Region& SpriteRegion(const VectorArt& art, IVec2 pixels);
    /// The colour of a sprite that has only one.
    std::optional<Pixel> PlainColor(const VectorArt& art);
    /// A texel that is opaque white.
    Vec2 WhiteTexel();

    int Side() const { return side; }
    /// Something found no room since the last `Clear`.
    bool Full() const { return full; }
    void Clear();
    /// Clears it and doubles its side, once.
    void Grow();
    /// What has been rasterised since the last call.
    std::vector<Upload> TakeUploads() { return std::exchange(uploads, {}); }

private:
    struct Shelf {
        int y, height, used;
    };
    static constexpr int firstSide = 2048;

    Rect Store(const Bitmap& bitmap);
    std::optional<IVec2> Allocate(IVec2 size);

    int side = firstSide;
    bool full = false;
    std::vector<Shelf> shelves;
    std::vector<Upload> uploads;
    std::optional<Vec2> white;
    std::unordered_map<std::uint64_t, Region> glyphs;
    std::map<std::tuple<const VectorArt*, int, int>, Region> sprites;
    std::unordered_map<const VectorArt*, std::optional<Pixel>> plainColors;
};

} // namespace Engine
