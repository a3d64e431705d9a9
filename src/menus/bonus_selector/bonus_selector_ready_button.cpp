/*
 * Applies an aspect to the label alone, by swapping its font material; the button's image is left
 * as it is.
 */
#include "menus/bonus_selector/bonus_selector_ready_button.h"

#include "engine/canvas/rich_text.h"

namespace Morvale::Halcyn::Menus {

void BonusSelectorReadyButton::ApplyAspect(RichText& text, const BonusButtonButtonAspect& aspect) {
    text.material = aspect.fontMaterial;
}

} // namespace Morvale::Halcyn::Menus
