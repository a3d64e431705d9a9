/*
 * Pointer events and setters change a few flags, and each change ends in `ShowState`, which
 * derives the tint anew from all of them. `Button` and `Toggle` add what a click does, and ignore
 * it while not interactable.
 */
#include "engine/canvas/control.h"

namespace Engine {

void Control::SetInteractable(bool value) {
    interactable = value;
    ShowState();
}

void Control::OnActivate() {
    ShowState();
}

void Control::OnPointerEnter(const Pointer&) {
    hovered = true;
    ShowState();
}

void Control::OnPointerExit(const Pointer&) {
    hovered = false;
    ShowState();
}

void Control::OnPointerDown(const Pointer&) {
    pressed = true;
    ShowState();
}

void Control::OnPointerUp(const Pointer&) {
    pressed = false;
    ShowState();
}

// Disabled beats everything, and pressed shows only while hovered: dragging off a held control
// gives the normal tint, and coming back gives the pressed one again.
void Control::ShowState() {
    Color tint = tints.normal;
    if (!interactable)
        tint = tints.disabled;
    else if (hovered)
        tint = pressed ? tints.pressed : tints.hovered;

    for (const auto& target : targets)
        if (target)
            target->tint = tint;
    if (auto* own = GetObject().Find<Graphic>(); own && targets.empty())
        own->tint = tint;
}

void Button::OnPointerClick(const Pointer&) {
    if (Interactable())
        onClick();
}

void Toggle::SetOn(bool value) {
    if (value == on)
        return;
    // The value and the checkmark change before the signal goes out, so listeners already see the
    // new state.
    SetOnSilently(value);
    onValueChanged(on);
}

void Toggle::SetOnSilently(bool value) {
    on = value;
    if (checkmark)
        checkmark->SetEnabled(on);
}

void Toggle::OnActivate() {
    Control::OnActivate();
    // Applies the current value again, so that the checkmark matches it from the start without
    // raising the signal.
    SetOnSilently(on);
}

void Toggle::OnPointerClick(const Pointer&) {
    if (Interactable())
        SetOn(!on);
}

} // namespace Engine
