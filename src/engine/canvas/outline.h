#pragma once

#include "engine/math/vector.h"

#include <glm/mat3x3.hpp>

#include <cstdint>
#include <vector>

struct FT_LibraryRec_;
struct FT_Outline_;

namespace Engine {

/// The running application's FreeType library.
FT_LibraryRec_* FreeTypeLibrary();

/// How much of each pixel a shape covers, 0 to 255, in rows of growing y.
struct Coverage {
    IVec2 origin{0};
    IVec2 size{0};
    std::vector<std::uint8_t> values;

    /// Close to a Gaussian blur that reaches that many pixels; it grows by as much.
    Coverage Blurred(Vec2 reach) const;
};

struct StrokeStyle {
    enum class Join { Round, Miter, Bevel };
    enum class Cap { Round, Butt, Square };

    float width = 1;
    Join join = Join::Round;
    Cap cap = Cap::Round;
};

/// Contours of lines and curves: a glyph, or one shape of a sprite.
class Outline {
public:
    Outline() = default;
    /// A glyph's, in pixels.
    explicit Outline(const FT_Outline_& glyph);

    bool Empty() const { return points.empty(); }

    void MoveTo(Vec2 point);
    void LineTo(Vec2 point);
    void CubicTo(Vec2 firstControl, Vec2 secondControl, Vec2 point);
    void Close();

    Outline Transformed(const glm::mat3& transform) const;
    /// The edge of what a pen covers along it.
    Outline Stroked(const StrokeStyle& style) const;
    /// One unit to a pixel. Open contours count as closed.
    Coverage Rasterise(bool evenOdd = false) const;

private:
    struct Contour {
        std::size_t begin, end;
        bool closed;
    };
    struct Native;

    void Add(Vec2 point, char tag);
    void Append(const FT_Outline_& source, float unitsPerStep);

    std::vector<Vec2> points;
    std::vector<char> tags; ///< FreeType's: on the curve, or a control point
    std::vector<Contour> contours;
};

} // namespace Engine
