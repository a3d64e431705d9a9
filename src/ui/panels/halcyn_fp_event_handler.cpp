#include "ui/panels/halcyn_fp_event_handler.h"

#include "engine/canvas/image.h"

namespace Morvale::Halcyn::UI {

void HalcynFPEventHandler::OnPointerEnter(const Pointer&) {
    inside = true;
    ShowImages(pressed);
}

void HalcynFPEventHandler::OnPointerExit(const Pointer&) {
    inside = false;
    ShowImages(false);
}

void HalcynFPEventHandler::OnPointerDown(const Pointer&) {
    pressed = true;
    ShowImages(true);
}

void HalcynFPEventHandler::OnPointerUp(const Pointer&) {
    pressed = false;
    ShowImages(false);
    if (Interactable() && inside)
        onClick();
}

void HalcynFPEventHandler::ShowImages(bool asPressed) const {
    if (!active)
        return;
    for (std::size_t i = 0; i < buttonImages.size(); ++i)
        buttonImages[i]->sprite = (asPressed ? pressedSprites : normalSprites).at(i);
}

} // namespace Morvale::Halcyn::UI
