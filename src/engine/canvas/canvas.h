#pragma once

#include "engine/canvas/canvas_element.h"

namespace Engine {

class Scene;

/// The root of a tree of rectangles drawn over the 3-D picture: parents first, then children in order. Canvases go by
/// `sortOrder`, the highest on top, then by age. One inside another leaves its parent's order and clipping.
class Canvas final : public CanvasElement {
public:
    /// The screen is scaled so that this many units always fit; its longer side gets more.
    static constexpr Vec2 referenceSize{1280, 720};

    explicit Canvas(int sortOrder = 0);

    /// The screen in canvas units: 1280x960 at 4:3, 1680x720 at 21:9.
    static Vec2 ScreenSize();
    static float PixelsPerUnit();

    int sortOrder;
};

/// A new top-level object that is a canvas and fills the screen.
LayoutRect& AddCanvas(Scene& scene, std::string name, int sortOrder = 0);

/// Fades or switches off an object with all below it. Groups multiply.
class CanvasGroup final : public CanvasElement {
public:
    explicit CanvasGroup(float alpha = 1) : alpha(alpha) {}

    float alpha;               ///< at 0 nothing is drawn and the pointer passes through
    bool interactable = true;  ///< when false, handlers hear nothing but still stop the pointer
    bool blocksPointer = true; ///< when false, the pointer passes through

    void Influence(CanvasContext& context) override;
};

/// Cuts off the drawing and the pointer at its rectangle, for its object and all below it.
class RectClip final : public CanvasElement {
public:
    void Influence(CanvasContext& context) override;
};

/// An invisible rectangle that stops the pointer.
class PointerBlocker final : public CanvasElement {
public:
    bool StopsPointer() const override { return true; }
};

/// What the object inherits, its own groups and clips included.
CanvasContext ContextOf(Object& object);

} // namespace Engine
