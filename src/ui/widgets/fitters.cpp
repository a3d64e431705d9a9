/*
 * The ratio fitters evaluate their curves when `Fit` brings a new ratio, while the padding and
 * size components write their values in each frame without looking for a change.
 */
#include "ui/widgets/fitters.h"

#include "engine/canvas/layouts.h"
#include "ui/panels/halcyn_floating_panel.h"

namespace Morvale::Halcyn::UI {

void HalcynFPFontSizeFitter::Fit(float newRatio) {
    panel->titleProperties.fontSizeMultiplier = titleFontSizeByRatio.Evaluate(newRatio);
    for (auto* label :
         {&panel->singleButtonProperties, &panel->leftButtontitleProperties, &panel->rightButtontitleProperties})
        label->fontSizeMultiplier = buttonFontSizeByRatio.Evaluate(newRatio);
    // Comes after all four multipliers are set, so that one refresh covers them.
    panel->Refresh();
}

void PositionFitter::Fit(float newRatio) {
    rectTransform->SetAnchoredPosition({positionX.Evaluate(newRatio), positionY.Evaluate(newRatio)});
}

void ScaleFitter::Fit(float newRatio) {
    const float factor = scale.Evaluate(newRatio);
    // A negative x mirrors the object, while y and z keep the plain factor.
    GetObject().SetLocalScale({invertX ? -factor : factor, factor, factor});
}

void LayoutPaddingAnimator::OnFrame() {
    const Vec4 sides(left, right, top, bottom);
    layout->padding = {sides.x, sides.y, sides.z, sides.w};
}

void ContentSizeFitterFollower::OnFrame() {
    // Equal sizes are not enough to rest on: the padding or the multipliers may still be missing.
    Fit();
}

void ContentSizeFitterFollower::Follow(Vec2 size) const {
    LayoutRect& own = RectOf(GetObject());
    const Vec2 wanted = size + extraPadding;
    // An axis that is not followed gets its own current size back and so stays as it is.
    own.SetSize({followWidth ? wanted.x : own.Width(), followHeight ? wanted.y : own.Height()});
}

} // namespace Morvale::Halcyn::UI
