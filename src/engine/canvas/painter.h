#pragma once

#include "engine/canvas/atlas.h"
#include "engine/canvas/canvas_element.h"
#include "engine/math/color.h"

#include <span>

namespace Engine {

/// Turns the canvases into triangles. It knows nothing of OpenGL.
class Painter {
public:
    struct Vertex {
        Vec2 position; ///< pixels from the bottom left
        Vec2 texel;
        Vec4 color; ///< multiplied by its alpha
    };
    struct Batch {
        int first, count;
        bool textured;
    };
    /// Keeps the points of the rectangle's own space that lie on the side of `point` that `normal` faces.
    struct Cut {
        Vec2 point, normal;
    };

    void PaintCanvases();
    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<Batch>& Batches() const { return batches; }
    Atlas& GetAtlas() { return atlas; }

    // For the element being drawn, in the space of its rectangle.

    /// How many pixels to rasterise for each unit. It moves in large steps while an object is being scaled.
    float RasterScale() const { return rasterScale; }
    /// Neither turned nor scaled, so that texels can meet pixels one to one.
    bool Aligned() const { return aligned; }
    /// The nearest corner of a pixel, if `Aligned`.
    Vec2 Snap(Vec2 point) const;
    /// Whether anything of the area can show.
    bool Reaches(const Rect& area) const;

    /// A vertex colour, with the groups' alpha. An additive colour adds light without covering.
    Vec4 Ink(Color color, float additive = 0) const;
    void Quad(const Rect& area, const Rect& texels, Vec4 ink, std::span<const Cut> cuts = {});
    void PlainQuad(const Rect& area, Vec4 ink, std::span<const Cut> cuts = {});

private:
    void PaintOnce();
    bool Enter(LayoutRect& rect, const CanvasContext& context);
    void Emit(const Rect& area, const Rect& texels, Vec4 ink, std::span<const Cut> cuts, bool textured);
    Rect PixelBounds(const Rect& area) const;

    Atlas atlas;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;

    float pixelsPerUnit = 1;
    glm::mat2 axes{1}; ///< with `offset`, from the rectangle's space to pixels
    Vec2 offset{0};
    Rect clip; ///< in pixels
    float alpha = 1;
    float rasterScale = 1;
    bool aligned = true;
};

} // namespace Engine
