#pragma once

#include "engine/canvas/pointer.h"
#include "ui/engine_types.h"

namespace Morvale::Halcyn::UI {

/// Has the clicks of its object's frame or button raise `OnButtonClicked`, which the vibration feedback hears.
class AddVibrationButton final : public Component {
public:
    void OnWake() override;
};

/// Gives the `Clickable` on its object the looks that it lacks: a light under the pointer, and dim contents while it
/// is not interactable.
class HoverFeedback final : public Component, public PressHandler {
public:
    Ref<Graphic> highlight;
    std::vector<Ref<Graphic>> contents;

    void OnActivate() override;
    void OnLateFrame() override;
    void OnPointerEnter(const Pointer&) override { hovered = true; }
    void OnPointerExit(const Pointer&) override { hovered = false; }

private:
    bool hovered = false;
};

} // namespace Morvale::Halcyn::UI
