/*
 * Moves an indicator between two stops and styles two labels to match the chosen side. `Toggle`
 * records the new side and raises its event at once, while `OnFrame` carries the indicator there
 * afterwards. `Init` places it directly, without a slide or an event.
 */
#include "ui/widgets/ui_toggle_switch.h"

#include "engine/canvas/control.h"
#include "engine/canvas/rich_text.h"

namespace Morvale::Halcyn::UI {

void UI_ToggleSwitch::Init(bool right) {
    isRight = right;
    toggleIndicator->SetAnchoredPosition(Stop(right));
    SetTextColor();
}

void UI_ToggleSwitch::Toggle(bool right) {
    if (!Interactable())
        return;
    // Choosing the present side starts no slide, yet leaves one that is under way running.
    isMoving = isMoving || right != isRight;
    isRight = right;
    SetTextColor();
    (right ? OnRightOption : OnLeftOption)();
}

void UI_ToggleSwitch::OnFrame() {
    if (!isMoving)
        return;
    timer += Time::UnscaledDelta();
    // `isRight` already names the goal, so the opposite stop is the start: 0.025 s into the 0.05
    // s, the indicator is halfway.
    toggleIndicator->SetAnchoredPosition(Lerp(Stop(!isRight), Stop(isRight), timer / TIME_TO_TRAVEL));
    if (timer >= TIME_TO_TRAVEL) {
        timer = 0;
        isMoving = false;
    }
}

Vec2 UI_ToggleSwitch::Stop(bool right) const {
    return (right ? rightPosition : leftPosition)->AnchoredPosition();
}

bool UI_ToggleSwitch::Interactable() const {
    return switchButton->Interactable();
}

void UI_ToggleSwitch::SetInteractable(bool value) {
    switchButton->SetInteractable(value);
    for (Object& child : GetObject().Children())
        if (auto* part = child.Find<Graphic>())
            part->color.a = value ? 1 : NOT_INTERACTABLE_ALPHA;
}

void UI_ToggleSwitch::SetTextColor() {
    const auto apply = [this](RichText& label, const TextStyle& style) {
        label.material = style.fontMaterial;
        label.color = Interactable() ? style.fontColor : style.fontColor.WithAlpha(NOT_INTERACTABLE_ALPHA);
    };
    apply(*leftText, isRight ? notSelectedTextStyle : selectedTextStyle);
    apply(*rightText, isRight ? selectedTextStyle : notSelectedTextStyle);
}

} // namespace Morvale::Halcyn::UI
