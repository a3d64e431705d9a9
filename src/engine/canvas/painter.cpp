/*
 * Turns the canvases into triangles in pixels, grouped in batches with or without texture.
 * `PaintOnce` walks the rectangles; `Enter` sets the transform, clip and alpha of one, and its
 * elements then draw with them, so the drawing calls rely on `Enter` having run for that
 * rectangle. Quads of both kinds end in `Emit`, which cuts them to shape and adds them to the last
 * batch if it is of the same kind.
 */
#include "engine/canvas/painter.h"

#include "engine/canvas/canvas_system.h"
#include "engine/math/scalar.h"

namespace Engine {

namespace {

/// From this many pixels on, sparing the texture look-ups is worth a draw call.
constexpr float largePlainArea = 20'000;

/// A convex polygon: a quad, and one more corner for each cut.
struct Polygon {
    struct Corner {
        Vec2 position, texel;
    };

    // Keeps the part on the side that `normal` points to. It reads from a copy, since the corners
    // are rewritten on the way.
    void Keep(Vec2 point, Vec2 normal) {
        const Polygon whole = *this;
        count = 0;
        for (int index = 0; index < whole.count; ++index) {
            const Corner &from = whole.corners[index], &to = whole.corners[(index + 1) % whole.count];
            const float fromSide = glm::dot(from.position - point, normal),
                        toSide = glm::dot(to.position - point, normal);
            if (fromSide >= 0)
                corners.at(count++) = from;
            // A corner right on the line is kept above and makes no crossing here, so it does not
            // appear twice.
            if ((fromSide > 0 && toSide < 0) || (fromSide < 0 && toSide > 0)) {
                // Distances of 3 and -1 put the new corner three quarters of the way. The texel
                // moves along with it, so the picture is cut, not squeezed.
                const float t = fromSide / (fromSide - toSide);
                corners.at(count++) = {glm::mix(from.position, to.position, t), glm::mix(from.texel, to.texel, t)};
            }
        }
    }

    // A cut adds at most one corner to a convex polygon. Four corners and four clip edges leave
    // room for four cuts; `at` throws beyond that.
    std::array<Corner, 12> corners;
    int count = 0;
};

float RasterFactor(float objectScale) {
    constexpr float tolerated = 1.12f, mostHalfOctaves = 4;
    // Rounds up to half octaves, so a changing scale needs at most five raster sizes, from 1 to 4.
    // A scale of 2 gives 2, and 1.1 is still within tolerance and gives 1.
    const float halfOctaves = std::clamp(std::ceil(2 * std::log2(objectScale / tolerated)), 0.0f, mostHalfOctaves);
    return std::exp2(halfOctaves / 2);
}

} // namespace

void Painter::PaintCanvases() {
    PaintOnce();
    // First make room by dropping what earlier frames left; grow only if this frame alone is too much.
    if (atlas.Full()) {
        atlas.Clear();
        // The vertices refer to places in the atlas, so after a change to it the whole frame is
        // painted again.
        PaintOnce();
    }
    if (atlas.Full()) {
        atlas.Grow();
        PaintOnce();
    }
}

void Painter::PaintOnce() {
    vertices.clear();
    batches.clear();
    pixelsPerUnit = Canvas::PixelsPerUnit();
    CanvasSystem::Instance().Walk([this](LayoutRect& rect, const CanvasContext& context) {
        if (rect.Elements().empty() || !Enter(rect, context))
            return;
        for (const auto& element : rect.Elements())
            if (element->Enabled())
                element->Draw(*this);
    });
}

bool Painter::Enter(LayoutRect& rect, const CanvasContext& context) {
    offset = rect.WorldPosition() * pixelsPerUnit;
    const Mat4& world = rect.GetObject().WorldMatrix();
    const Vec2 x(world[0]), y(world[1]);
    axes = glm::mat2(x, y) * pixelsPerUnit;
    clip = {glm::round(context.clip.min * pixelsPerUnit), glm::round(context.clip.max * pixelsPerUnit)};
    alpha = context.alpha;

    constexpr float tolerance = 1e-4f;
    // Neither turned nor scaled; the absolute values let mirrored rectangles count too.
    aligned = glm::distance(glm::abs(Vec4(x, y)), Vec4(1, 0, 0, 1)) < tolerance;
    rasterScale = pixelsPerUnit * (aligned ? 1 : RasterFactor(std::max(glm::length(x), glm::length(y))));
    // A zero determinant means that the rectangle is flattened to a line or a point.
    return !clip.Empty() && std::abs(glm::determinant(axes)) > 0;
}

Vec2 Painter::Snap(Vec2 point) const {
    if (!aligned)
        return point;
    // Off the half, where centred things lie and rounding errors would send neighbours different ways.
    constexpr float bias = 0.51f;
    const Vec2 scale(axes[0].x, axes[1].y);
    // Rounds in screen pixels, then goes back to local units: at a scale of 2 and an offset of 10,
    // 3.3 lies at 16.6, snaps to 17 and returns as 3.5.
    return (glm::floor(point * scale + offset + bias) - offset) / scale;
}

Rect Painter::PixelBounds(const Rect& area) const {
    const Vec2 center = axes * area.Center() + offset, half = area.Size() / 2.0f;
    // The half extents along both axes add up, so a square of 10 turned by 45 degrees reaches
    // about 7.07 each way.
    const Vec2 reach = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y;
    return {center - reach, center + reach};
}

bool Painter::Reaches(const Rect& area) const {
    return !area.Empty() && !PixelBounds(area).Intersection(clip).Empty();
}

Vec4 Painter::Ink(Color color, float additive) const {
    // The colour is multiplied by its alpha. `additive` lowers only the stored alpha, down to 0 at
    // 1, while the colour keeps its strength.
    return Vec4(color.r, color.g, color.b, 1 - Clamp01(additive)) * (Clamp01(color.a) * alpha);
}

void Painter::Quad(const Rect& area, const Rect& texels, Vec4 ink, std::span<const Cut> cuts) {
    Emit(area, texels, ink, cuts, true);
}

void Painter::PlainQuad(const Rect& area, Vec4 ink, std::span<const Cut> cuts) {
    const Vec2 pixels = PixelBounds(area).Size(), white = atlas.WhiteTexel();
    // A small area joins whichever batch is open, so only large ones force a change of kind.
    const bool textured = pixels.x * pixels.y < largePlainArea && (batches.empty() || batches.back().textured);
    Emit(area, {white, white}, ink, cuts, textured);
}

void Painter::Emit(const Rect& area, const Rect& texels, Vec4 ink, std::span<const Cut> cuts, bool textured) {
    if (ink == Vec4(0) || !Reaches(area))
        return;
    Polygon polygon;
    for (const Vec2& corner : {Anchor::bottomLeft, Anchor::bottomRight, Anchor::topRight, Anchor::topLeft})
        polygon.corners[polygon.count++] = {glm::mix(area.min, area.max, corner), texels.At(corner)};
    // These cuts are in the rectangle's own space and must come before the change to pixels; the
    // clip is in pixels and comes after.
    for (const Cut& cut : cuts)
        polygon.Keep(cut.point, cut.normal);
    for (int index = 0; index < polygon.count; ++index)
        polygon.corners[index].position = axes * polygon.corners[index].position + offset;
    if (const Rect bounds = PixelBounds(area); bounds.Intersection(clip) != bounds) {
        polygon.Keep(clip.min, {1, 0});
        polygon.Keep(clip.min, {0, 1});
        polygon.Keep(clip.max, {-1, 0});
        polygon.Keep(clip.max, {0, -1});
    }
    if (polygon.count < 3)
        return;

    // Only the last batch is extended, so the drawing order is kept.
    if (batches.empty() || batches.back().textured != textured)
        batches.push_back({static_cast<int>(vertices.size()), 0, textured});
    // A fan around the first corner: five corners make three triangles, or nine vertices.
    for (int index = 2; index < polygon.count; ++index)
        for (const int corner : {0, index - 1, index})
            vertices.push_back({polygon.corners[corner].position, polygon.corners[corner].texel, ink});
    batches.back().count = static_cast<int>(vertices.size()) - batches.back().first;
}

} // namespace Engine
