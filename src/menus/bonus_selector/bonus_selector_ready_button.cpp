#include "menus/bonus_selector/bonus_selector_ready_button.h"

#include "engine/canvas/rich_text.h"
#include "engine/input/input.h"
#include "ui/dialogs/new_dialog_boxes.h"

namespace Morvale::Halcyn::Menus {

void BonusSelectorReadyButton::OnFrame() {
    const bool pressed =
        Input::Pressed(Key::Return) || Input::Pressed(Key::KeypadEnter) || Input::Pressed(PadButton::South);
    if (pressed && Interactable() && UI::NewDialogBoxes::CurrentID() < 0)
        onClick();
}

void BonusSelectorReadyButton::ApplyAspect(RichText& text, const BonusButtonButtonAspect& aspect) {
    text.material = aspect.fontMaterial;
}

} // namespace Morvale::Halcyn::Menus
