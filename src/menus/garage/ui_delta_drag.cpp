/*
 * Passes a drag's touch and sideways movement on through plain state, and stays registered with
 * the garage viewer from its first frame until it is destroyed.
 */
#include "menus/garage/ui_delta_drag.h"

#include "framework/events/halcyn_object_extensions.h"
#include "menus/garage/garage_viewer.h"

namespace Morvale::Halcyn::Menus {

void UI_DeltaDrag::OnPointerDown(const Pointer&) {
    onTouch = true;
    InvokeUnmanaged(Event::OnShipTouch);
}

void UI_DeltaDrag::OnFirstFrame() {
    GarageViewer::Register(*this);
}

void UI_DeltaDrag::OnDeactivate() {
    StopDrag();
    onTouch = false;
}

void UI_DeltaDrag::OnDestroy() {
    GarageViewer::Unregister(*this);
}

} // namespace Morvale::Halcyn::Menus
