/*
 * Keeps shapes as contours of floating-point points, and has FreeType widen them into strokes or
 * fill them into coverage bitmaps. On the way in, `Native` scales the points to whole numbers; on
 * the way out, `Append` scales them back, so both must use the same steps per unit. A path has to
 * begin with `MoveTo`, because the other drawing calls extend or close the last contour. `Blurred`
 * then works on the finished bitmap alone.
 */
#include "engine/canvas/outline.h"

#include "engine/scene/global.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <cmath>
#include <span>
#include <stdexcept>

namespace Engine {

namespace {

// FreeType's rasteriser takes coordinates in 64ths of a pixel.
constexpr float stepsPerPixel = 64;
/// Finer than for pixels, since a stroke is magnified afterwards.
constexpr float stepsPerStrokeUnit = 1024;
// A 16.16 fixed-point number, here 4.
constexpr FT_Fixed miterLimit = 4 << 16;

struct FreeType {
    FreeType() {
        if (FT_Init_FreeType(&library) != 0)
            throw std::runtime_error("FreeType cannot start");
    }
    ~FreeType() { FT_Done_FreeType(library); }

    FT_Library library = nullptr;
};

/// One box blur of a line whose values lie `stride` apart.
void BoxBlur(std::uint8_t* line, int count, int stride, int radius, std::vector<int>& sums) {
    // `sums[n]` is the total of the first n values. Any window is then one subtraction, whatever
    // the radius, and the line can be overwritten as it is read.
    sums.assign(static_cast<std::size_t>(count) + 1, 0);
    for (int index = 0; index < count; ++index)
        sums[index + 1] = sums[index] + line[index * stride];
    const float share = 1.0f / static_cast<float>(2 * radius + 1);
    for (int index = 0; index < count; ++index) {
        // The window is cut off at the ends but still divided by its full width, so what lies
        // outside counts as 0. With a radius of 1, the values 0, 255, 0 become 85, 85, 85.
        const int sum = sums[std::min(index + radius + 1, count)] - sums[std::max(index - radius, 0)];
        line[index * stride] = static_cast<std::uint8_t>(static_cast<float>(sum) * share + 0.5f);
    }
}

} // namespace

FT_Library FreeTypeLibrary() {
    return Global<FreeType>().library;
}

Coverage Coverage::Blurred(Vec2 reach) const {
    const IVec2 margin(glm::round(reach));
    Coverage blurred{origin - margin, size + 2 * margin, {}};
    const int width = blurred.size.x, height = blurred.size.y;
    blurred.values.resize(static_cast<std::size_t>(width * height));
    for (int y = 0; y < size.y; ++y)
        std::copy_n(values.begin() + y * size.x, size.x, blurred.values.begin() + (y + margin.y) * width + margin.x);

    constexpr int passes = 3;
    std::vector<int> sums;
    for (int pass = 0; pass < passes; ++pass) {
        // The three radii add up to the margin, so the blur just reaches the new border: a margin
        // of 4 gives 1, 1 and 2.
        const IVec2 radius = (margin + pass) / passes;
        for (int y = 0; y < height && radius.x > 0; ++y)
            BoxBlur(blurred.values.data() + y * width, width, 1, radius.x, sums);
        for (int x = 0; x < width && radius.y > 0; ++x)
            BoxBlur(blurred.values.data() + x, height, width, radius.y, sums);
    }
    return blurred;
}

/// Some of an outline's contours in FreeType's whole numbers.
struct Outline::Native {
    // The outline points into this object's own vectors, so a copy would still refer to the
    // storage of the first.
    Native(const Outline& source, std::span<const Contour> contours, float stepsPerUnit) {
        for (const Contour& contour : contours) {
            for (std::size_t index = contour.begin; index < contour.end; ++index) {
                const Vec2 point = source.points[index] * stepsPerUnit;
                points.push_back({std::lround(point.x), std::lround(point.y)});
                tags.push_back(source.tags[index]);
            }
            // FreeType wants the index of a contour's last point, while `Contour::end` is one past
            // it.
            ends.push_back(static_cast<End>(points.size() - 1));
        }
        // The pointers are taken only now, since a growing vector may move its contents.
        outline.n_contours = static_cast<End>(ends.size());
        outline.n_points = static_cast<End>(points.size());
        outline.points = points.data();
        outline.tags = tags.data();
        outline.contours = ends.data();
    }

    using End = std::remove_pointer_t<decltype(FT_Outline::contours)>;
    using Tag = std::remove_pointer_t<decltype(FT_Outline::tags)>;

    std::vector<FT_Vector> points;
    std::vector<Tag> tags;
    std::vector<End> ends;
    FT_Outline outline{};
};

Outline::Outline(const FT_Outline& glyph) {
    Append(glyph, 1 / stepsPerPixel);
}

void Outline::Append(const FT_Outline& source, float unitsPerStep) {
    // `index` runs on from contour to contour, as FreeType keeps all points in one array.
    for (int contour = 0, index = 0; contour < source.n_contours; ++contour) {
        contours.push_back({points.size(), points.size(), true});
        // The macro keeps only the bits that tell the kind of point.
        for (; index <= source.contours[contour]; ++index)
            Add(Vec2(source.points[index].x, source.points[index].y) * unitsPerStep,
                static_cast<char>(FT_CURVE_TAG(source.tags[index])));
    }
}

// Keeps `points` and `tags` the same length and the last contour's end up to date. There must be a
// contour already.
void Outline::Add(Vec2 point, char tag) {
    points.push_back(point);
    tags.push_back(tag);
    contours.back().end = points.size();
}

void Outline::MoveTo(Vec2 point) {
    contours.push_back({points.size(), points.size(), false});
    LineTo(point);
}

void Outline::LineTo(Vec2 point) {
    Add(point, FT_CURVE_TAG_ON);
}

// FreeType reads a cubic curve as two control points in a row, followed by a point on the curve.
void Outline::CubicTo(Vec2 firstControl, Vec2 secondControl, Vec2 point) {
    Add(firstControl, FT_CURVE_TAG_CUBIC);
    Add(secondControl, FT_CURVE_TAG_CUBIC);
    LineTo(point);
}

void Outline::Close() {
    contours.back().closed = true;
}

Outline Outline::Transformed(const glm::mat3& transform) const {
    Outline moved = *this;
    // Moving the control points is enough to move the curves. The third coordinate of 1 lets the
    // matrix shift as well as turn and scale.
    for (Vec2& point : moved.points)
        point = Vec2(transform * Vec3(point, 1));
    return moved;
}

Outline Outline::Stroked(const StrokeStyle& style) const {
    // Both tables are indexed by the enums of `StrokeStyle`, so their order must match.
    constexpr FT_Stroker_LineJoin joins[]{FT_STROKER_LINEJOIN_ROUND, FT_STROKER_LINEJOIN_MITER_FIXED,
                                          FT_STROKER_LINEJOIN_BEVEL};
    constexpr FT_Stroker_LineCap caps[]{FT_STROKER_LINECAP_ROUND, FT_STROKER_LINECAP_BUTT, FT_STROKER_LINECAP_SQUARE};
    FT_Stroker pen = nullptr;
    FT_Stroker_New(FreeTypeLibrary(), &pen);
    const std::unique_ptr<FT_StrokerRec_, void (*)(FT_Stroker)> penOwner(pen, FT_Stroker_Done);
    // The pen takes a radius, in the same steps as the contours: a width of 3 becomes 1536.
    FT_Stroker_Set(pen, std::lround(style.width / 2 * stepsPerStrokeUnit), caps[static_cast<int>(style.cap)],
                   joins[static_cast<int>(style.join)], miterLimit);

    Outline stroke;
    for (const Contour& contour : contours) {
        // Contours go in one by one, because FreeType takes a single open-or-closed flag for a
        // whole outline.
        Native source(*this, {&contour, 1}, stepsPerStrokeUnit);
        FT_UInt pointCount = 0, contourCount = 0;
        FT_Outline edge{};
        // Parsing resets the pen, so it can be used again. The outline is allocated last, so a
        // contour skipped here leaves nothing to free.
        if (FT_Stroker_ParseOutline(pen, &source.outline, !contour.closed) != 0 ||
            FT_Stroker_GetCounts(pen, &pointCount, &contourCount) != 0 ||
            FT_Outline_New(FreeTypeLibrary(), pointCount, static_cast<FT_Int>(contourCount), &edge) != 0)
            continue;
        // A new outline counts all its points as used, and the export appends after those, so the
        // counts go back to 0 first.
        edge.n_points = edge.n_contours = 0;
        FT_Stroker_Export(pen, &edge);
        stroke.Append(edge, 1 / stepsPerStrokeUnit);
        FT_Outline_Done(FreeTypeLibrary(), &edge);
    }
    return stroke;
}

Coverage Outline::Rasterise(bool evenOdd) const {
    if (Empty())
        return {};
    // A curve stays within the hull of its control points, so a box around all points holds it.
    Vec2 low = points.front(), high = low;
    for (const Vec2& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // From 2.3 to 5.1 the origin is 2 and the size 4, so partly covered pixels are included.
    Coverage coverage{IVec2(glm::floor(low)), IVec2(glm::ceil(high) - glm::floor(low)), {}};
    coverage.values.resize(static_cast<std::size_t>(coverage.size.x * coverage.size.y));
    // A shape without width or height covers no pixels.
    if (coverage.values.empty())
        return {};

    Native native(*this, contours, stepsPerPixel);
    native.outline.flags = evenOdd ? FT_OUTLINE_EVEN_ODD_FILL : 0;
    // The bitmap starts at 0, so the shape is moved there by whole pixels, which leaves its
    // coverage unchanged.
    const IVec2 shift = -coverage.origin * static_cast<int>(stepsPerPixel);
    FT_Outline_Translate(&native.outline, shift.x, shift.y);

    FT_Bitmap bitmap{};
    bitmap.width = static_cast<unsigned>(coverage.size.x);
    bitmap.rows = static_cast<unsigned>(coverage.size.y);
    bitmap.pitch = -coverage.size.x; // negative for rows that go up
    bitmap.buffer = coverage.values.data();
    bitmap.num_grays = 256;
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    FT_Outline_Get_Bitmap(FreeTypeLibrary(), &native.outline, &bitmap);
    return coverage;
}

} // namespace Engine
