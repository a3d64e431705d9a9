/*
 * Draws a sprite or a plain rectangle, whole, nine-sliced or partly filled. Image::Draw settles
 * the rectangle and the ink and hands them to a Picture, which turns a partial fill into cuts and
 * sends quads to the Painter. The same cuts go to each kind of quad, so a partial fill also works
 * on plain and nine-sliced sprites. Sprite texels come from the painter's Atlas, at a raster size
 * chosen here.
 */
#include "engine/canvas/image.h"

#include "engine/assets/asset_node.h"
#include "engine/canvas/painter.h"
#include "engine/canvas/vector_art.h"
#include "engine/math/scalar.h"

#include <numbers>

namespace Engine {

namespace {

using Cuts = std::span<const Painter::Cut>;

Vec4 Shade(Pixel pixel) {
    return Vec4(pixel) / 255.0f;
}

/// Exact for icons. Larger sizes go in steps, so that a growing image is not rasterised in every frame.
IVec2 RasterSize(Vec2 pixels) {
    constexpr float exactUpTo = 160, stepsPerOctave = 4, mostPixels = 500'000;
    // The root shrinks both sides alike and so keeps the shape: 2000 by 1000 is four times the
    // limit, so both are halved to 1000 by 500.
    pixels *= std::min(std::sqrt(mostPixels / (pixels.x * pixels.y)), 1.0f);
    // Each side is stepped by itself and rounded up: 200 by 100 becomes 215 by 100, since 200 lies
    // between the quarter octaves 7.5 and 7.75.
    for (int axis = 0; axis < 2; ++axis)
        if (pixels[axis] > exactUpTo)
            pixels[axis] = std::exp2(std::ceil(std::log2(pixels[axis]) * stepsPerOctave) / stepsPerOctave);
    return glm::min(glm::round(pixels), Vec2(Atlas::largestSprite));
}

/// One image, to be drawn whole or in parts.
struct Picture {
    Painter& painter;
    const VectorArt* art;
    Rect area;
    Vec4 ink;
    float borderScale;

    // PlainColor is asked before Sliced, so art of a single colour needs no sprite region even if
    // it has a border.
    void Draw(Cuts cuts) const {
        Atlas& atlas = painter.GetAtlas();
        if (!art)
            painter.PlainQuad(area, ink, cuts);
        else if (const auto plain = atlas.PlainColor(*art))
            painter.PlainQuad(area, ink * Shade(*plain), cuts);
        else if (art->Sliced())
            DrawSliced(cuts);
        else
            painter.Quad(
                area,
                atlas.SpriteRegion(*art, RasterSize(art->soft ? art->size : area.Size() * painter.RasterScale()))
                    .texels,
                ink, cuts);
    }

    void DrawSliced(Cuts cuts) const {
        // For soft art borderScale cancels out in the size requested below, so such art is
        // rasterised at its own size whatever the scale.
        const float pixelsPerUnit = art->soft ? 1 / borderScale : painter.RasterScale();
        const Atlas::Region& region =
            painter.GetAtlas().SpriteRegion(*art, glm::round(art->size * borderScale * pixelsPerUnit));

        // The border shrinks, keeping its shape, in a rectangle too small for it.
        const Vec2 room = area.Size() * pixelsPerUnit / glm::max(region.border.Total(), Vec2(1));
        // One factor serves both axes. Borders of 40 texels in total across 20 pixels give 0.5;
        // the cap of 1 stops them from growing in a roomy rectangle.
        const float unitsPerTexel = std::min({room.x, room.y, 1.0f}) / pixelsPerUnit;
        const Rect middleTexels = region.border.Inset(region.texels);
        // The x values bound the columns and the y values the rows: column n runs from edges[n] to
        // edges[n + 1].
        const Vec2 edges[]{area.min, area.min + (middleTexels.min - region.texels.min) * unitsPerTexel,
                           area.max - (region.texels.max - middleTexels.max) * unitsPerTexel, area.max};
        // A stretched piece is read from texel centre to texel centre, or the border would smear into it.
        const Rect spans[]{{region.texels.min, middleTexels.min},
                           {glm::min(middleTexels.min + 0.5f, middleTexels.Center()),
                            glm::max(middleTexels.max - 0.5f, middleTexels.Center())},
                           {middleTexels.max, region.texels.max}};
        const auto piece = [&](int column, int row) {
            return Rect{{edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y}};
        };

        // A middle of one colour is filled here, and the loop below leaves it out so that
        // translucent ink is not laid on twice.
        if (region.plainMiddle)
            painter.PlainQuad(piece(1, 1), ink * Shade(*region.plainMiddle), cuts);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                if (row != 1 || column != 1 || !region.plainMiddle)
                    painter.Quad(piece(column, row),
                                 {{spans[column].min.x, spans[row].min.y}, {spans[column].max.x, spans[row].max.y}},
                                 ink, cuts);
    }

    void DrawTurn(float amount, bool clockwise) const {
        // Each half of the turn is convex, so two cuts make it.
        const Vec2 center = area.Center(), side(clockwise ? 1 : -1, 0);
        const float angle = 2 * std::numbers::pi_v<float> * amount;
        // A cut keeps the side that its direction points to. For a clockwise quarter the hand
        // points to (0, 1), which leaves the upper part of the right half. At 0.75 the right half
        // is drawn whole first, and the hand at (0, -1) then keeps the lower part of the left
        // half.
        const Painter::Cut hand{center, {-side.x * std::cos(angle), std::sin(angle)}};
        if (amount > 0.5f)
            Draw(std::array{Painter::Cut{center, side}});
        Draw(std::array{Painter::Cut{center, amount > 0.5f ? -side : side}, hand});
    }

    void DrawFrom(Vec2 edge, float amount) const {
        // From the left edge this is (1, 0), so an amount of 0.3 cuts at three tenths of the width
        // and keeps what lies to the left.
        const Vec2 inwards = 2.0f * (Anchor::center - edge);
        Draw(std::array{Painter::Cut{area.At(edge + inwards * amount), -inwards}});
    }
};

} // namespace

ImageMaterial ImageMaterial::Read(const AssetNode& node) {
    return {node.Get("tint", Colors::white), node.Get("additive", 0.0f)};
}

Image& Image::KeepAspect() {
    keepAspect = true;
    return *this;
}

Image& Image::Filled(FillFrom from, float amount) {
    fillFrom = from;
    fillAmount = amount;
    return *this;
}

Image& Image::Decorative() {
    blocksPointer = false;
    return *this;
}

float Image::Measure(Orientation side) {
    // A nine-sliced sprite stretches to any size and therefore asks for no length, just like an
    // image without a sprite.
    return sprite && !sprite.Art()->Sliced() ? sprite.Size()[IndexOf(side)] : 0;
}

void Image::Draw(Painter& painter) {
    Rect area = GetRect().LocalArea();
    if (keepAspect && sprite) {
        // A square sprite of 50 in a 200 by 100 area has ratios 4 and 2; the smaller one gives 100
        // by 100 about the same centre.
        const Vec2 room = area.Size() / sprite.Size();
        const Vec2 half = sprite.Size() * std::min(room.x, room.y) / 2.0f;
        area = {area.Center() - half, area.Center() + half};
    }
    const Vec4 ink = painter.Ink(color * tint * material.tint, material.additive);
    // The negated comparison also stops a fill amount that is not a number.
    if (!(fillAmount > 0) || ink == Vec4(0) || !painter.Reaches(area))
        return;
    area = {painter.Snap(area.min), painter.Snap(area.max)};
    // A hairline must not vanish between two rows of pixels.
    if (!sprite && painter.Aligned())
        area.max = glm::max(area.max, area.min + 1 / painter.RasterScale());
    // Snapping can bring both edges of a thin sprite to the same line.
    if (area.Empty())
        return;

    const Picture picture{painter, sprite.Art(), area, ink, borderScale};
    // The order must follow the first four values of FillFrom, which index this array.
    constexpr Vec2 edges[]{Anchor::left, Anchor::right, Anchor::bottom, Anchor::top};
    if (fillAmount >= 1)
        picture.Draw({});
    else if (fillFrom == FillFrom::Clockwise || fillFrom == FillFrom::Anticlockwise)
        picture.DrawTurn(fillAmount, fillFrom == FillFrom::Clockwise);
    else
        picture.DrawFrom(edges[static_cast<int>(fillFrom)], fillAmount);
}

} // namespace Engine
