/*
 * Polls the controller count on activation and in each frame, so connecting or removing one swaps
 * the hints.
 */
#include "ui/widgets/device_hint.h"

#include "engine/input/input.h"

namespace Morvale::Halcyn::UI {

DeviceHint::DeviceHint(Object& forKeyboard, Object& forController) : keyHint(forKeyboard), padHint(forController) {}

void DeviceHint::Refresh() {
    const bool hasPad = Input::ControllerCount() > 0;
    keyHint->SetActive(!hasPad);
    padHint->SetActive(hasPad);
}

} // namespace Morvale::Halcyn::UI
