#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/pointer.h"
#include "engine/scene/signal.h"

namespace Engine {

/// Moves `content` behind the content's parent, the viewport, by dragging, inertia and the wheel, on unscaled time.
/// It clips to its own rectangle. Content smaller than the viewport rests where its pivot puts it.
class ScrollView : public CanvasElement, public DragHandler, public WheelHandler {
public:
    /// (0, 0) shows the content's bottom left and (1, 1) its top right; beyond that while it is overstretched.
    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 position);
    void SetNormalizedPosition(Orientation side, float position);
    /// Scrolls no further than it takes to show that descendant of the content.
    void Reveal(LayoutRect& item);
    void StopMovement();

    Ref<LayoutRect> content;
    Ref<Graphic> indicator; ///< optional: spans the part of its parent that is in view; hidden when all is
    bool horizontal = false;
    bool vertical = true;
    bool elastic = true; ///< it can be pulled past its ends and springs back
    bool inertia = true;
    float wheelStep = 90; ///< canvas units a notch
    Vec2 velocity{0};     ///< canvas units a second

    /// With the normalized position, in the late frame after any move.
    Signal<Vec2> onValueChanged;

    void Influence(CanvasContext& context) override;
    void OnLateFrame() override;
    void OnDeactivate() override;
    void OnDragPossible(const Pointer& pointer) override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    void OnWheel(float notches) override;

protected:
    /// Every move that the view makes goes through here, as the content's anchored position.
    virtual void SetContentPosition(Vec2 position);
    /// In the late frame, once the content has made this frame's moves and before they are announced.
    virtual void OnMoved() {}

private:
    LayoutRect& Viewport() const;
    Rect Travel();
    Vec2 OnFreeAxes(Vec2 wanted) const;
    void Coast(float seconds);
    void ShowIndicator();

    bool dragging = false;
    Vec2 dragStartPointer{0}, dragStartContent{0};
    Vec2 previousPosition{0};
    Vec2 wheelRemaining{0};
};

} // namespace Engine
