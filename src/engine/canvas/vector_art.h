#pragma once

#include "engine/canvas/bitmap.h"
#include "engine/canvas/outline.h"
#include "engine/canvas/rect.h"
#include "engine/math/curve.h"

#include <optional>
#include <string>

namespace Engine {

class AssetNode;

/// A sprite's source, as docs/canvas.md describes it. Its coordinates run from the top left.
struct VectorArt {
    struct Paint {
        enum class Kind { Plain, Linear, Radial };

        Kind kind = Kind::Plain;
        Gradient colors;
        Vec2 from{0};
        Vec2 reach{1}; ///< from the first stop to the last; a radial one's is as long as its radius

        static Paint Read(const AssetNode& node);
        /// Where a point lies among the stops.
        float Progress(Vec2 point) const;
    };

    struct Shape {
        Outline outline;
        std::optional<Paint> fill, stroke;
        StrokeStyle pen;
        bool evenOdd = false;
        bool erase = false;
        float blur = 0;
        float opacity = 1;
        float rotation = 0; ///< degrees
        int copies = 1;

        static Shape Read(const AssetNode& node);
    };

    static VectorArt Read(const AssetNode& node);

    bool Sliced() const { return border.Total() != Vec2(0); }
    /// The whole drawing, stretched over that many pixels.
    Bitmap Rasterise(IVec2 pixels) const;

    std::string name;
    Vec2 size{0};
    Margins border;
    bool soft = false;
    std::vector<Shape> shapes;
};

} // namespace Engine
