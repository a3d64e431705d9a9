#pragma once

#include "engine/canvas/canvas_element.h"
#include "engine/canvas/pointer.h"

namespace Engine {

/// An on-screen stick, fully deflected at the edge of its rectangle. To make it float, a larger touch area sets its
/// world position to the pointer's on a press and passes on its down, drag and up.
class Joystick : public CanvasElement, public PressHandler, public DragHandler {
public:
    /// Each from -1 to 1.
    float Horizontal() const;
    float Vertical() const { return input.y; }
    Vec2 Direction() const { return {Horizontal(), Vertical()}; }

    Ref<LayoutRect> handle; ///< a centred child
    bool snapX = false;     ///< `Horizontal` is -1, 0 or 1
    bool horizontalOnly = false;
    float deadZone = 0; ///< a fraction of the radius

    void OnDeactivate() override { Deflect({0, 0}); }
    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer&) override { Deflect({0, 0}); }
    float DragThreshold() const override { return 0; }

private:
    void Deflect(Vec2 value);

    Vec2 input{0};
};

} // namespace Engine
