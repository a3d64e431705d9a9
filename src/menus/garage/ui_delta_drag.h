#pragma once

#include "engine/canvas/pointer.h"
#include "framework/prelude.h"

namespace Morvale::Halcyn::Menus {

/// An area in which a drag spins the displayed ship.
class UI_DeltaDrag final : public Component, public PressHandler, public DragHandler {
public:
    /// The last sideways movement of the running drag, in canvas units.
    float Delta() const { return delta; }
    bool OnTouch() const { return onTouch; }
    void StopDrag() { delta = 0; }

    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override { onTouch = false; }
    void OnDrag(const Pointer& pointer) override { delta = pointer.delta.x; }
    void OnEndDrag(const Pointer&) override { StopDrag(); }

    void OnFirstFrame() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    float delta = 0;
    bool onTouch = false;
};

} // namespace Morvale::Halcyn::Menus
