/*
 * Arms an optional timer on entry that closes the panel, and aborts it on exit.
 */
#include "menus/options/controls_demos.h"

#include "framework/events/halcyn_object_extensions.h"

namespace Morvale::Halcyn::Menus {

void AnalogControlsDemo::OnStateEnter() {
    FloatingPanel::OnStateEnter();
    if (autoCloseTime > 0)
        eventAbort = AbortableTimeEvent(*this, &AnalogControlsDemo::TryClose, autoCloseTime);
}

void AnalogControlsDemo::OnStateExit() {
    FloatingPanel::OnStateExit();
    // The member is emptied before the call, so a second exit finds nothing to abort.
    if (const auto abort = std::exchange(eventAbort, {}))
        abort();
}

} // namespace Morvale::Halcyn::Menus
