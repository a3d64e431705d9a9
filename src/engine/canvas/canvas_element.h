#pragma once

#include "engine/canvas/layout_rect.h"

namespace Engine {

class Painter;

/// What the canvases and groups above an object, and those on it, add up to.
struct CanvasContext {
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;
    Rect clip; ///< in canvas units
};

/// A component that lives in its object's rectangle. The canvas calls the hooks of the enabled ones.
class CanvasElement : public Component {
public:
    LayoutRect& GetRect() const;
    /// Shows or hides the whole object.
    void SetVisible(bool visible) const { GetObject().SetActive(visible); }

    /// Changes what this object and its descendants inherit.
    virtual void Influence(CanvasContext& /*context*/) {}
    virtual void Draw(Painter& /*painter*/) {}
    /// Whether its rectangle keeps the pointer from what lies behind.
    virtual bool StopsPointer() const { return false; }

    /// The room it asks for; widths are settled before heights.
    virtual float Measure(Orientation /*side*/) { return 0; }
    /// Sizes its own rectangle. All of an object's elements fit before any arranges.
    virtual void Fit(Orientation /*side*/) {}
    /// Places the children, if `ArrangesChildren`.
    virtual void Arrange(Orientation /*side*/) {}
    virtual bool ArrangesChildren() const { return false; }

private:
    mutable Ref<LayoutRect> rect;
};

} // namespace Engine
