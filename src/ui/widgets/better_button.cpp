/*
 * Turns pointer input into flags, then has `UpdateAspect` redraw from them.
 */
#include "ui/widgets/better_button.h"

#include "engine/canvas/image.h"

namespace Morvale::Halcyn::UI {

void BetterButton<>::SetInteractable(bool value) {
    interactable = value;
    UpdateAspect();
}

void BetterButton<>::PointerEvent(bool nowInside, bool nowDown) {
    inside = nowInside;
    down = nowDown;
    UpdateAspect();
}

void BetterButton<>::OnPointerUp(const Pointer&) {
    // Tested before the reset below, which clears both flags.
    if (inside && down && interactable)
        onClick();
    // `inside` is cleared too; the next enter or press sets it again.
    PointerEvent(false, false);
}

void ImageBetterButton::ApplyAspect(Image& image, const ImageAspect& aspect) {
    image.sprite = aspect.sprite;
    image.color = aspect.color;
}

} // namespace Morvale::Halcyn::UI
