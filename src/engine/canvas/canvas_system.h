#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/pointer_router.h"

namespace Engine {

/// Knows the canvases, and runs their pointer events and their layout in every frame.
class CanvasSystem {
public:
    using Visitor = std::function<void(LayoutRect&, const CanvasContext&)>;

    static CanvasSystem& Instance();
    CanvasSystem();

    void Enrol(Canvas& canvas) { canvases.emplace_back(canvas); }

    /// Every active rectangle that no group makes invisible, in drawing order. The visitor must not change the tree.
    void Walk(const Visitor& visitor);
    /// The topmost object that stops a pointer there, or null.
    Object* ObjectAt(Vec2 point);

private:
    std::vector<Canvas*> InOrder();
    void WalkFrom(LayoutRect& rect, const CanvasContext& context, const Visitor& visitor);
    bool HasCanvas(const Object& object) const;
    void LayOut();

    std::vector<Ref<Canvas>> canvases; ///< oldest first
    Vec2 laidOutFor{0};                ///< the screen size
    PointerRouter pointers;
};

/// Adds what the rectangle's own enabled elements do to the context.
void ApplyInfluence(LayoutRect& rect, CanvasContext& context);

} // namespace Engine
