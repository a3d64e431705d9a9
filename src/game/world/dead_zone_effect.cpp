/*
 * Drives the material's alpha, the image's fill, the canvas group's alpha and the warning
 * animation from one rate, and cycles the image's sprites while that rate is above 0.
 */
#include "game/world/dead_zone_effect.h"

#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"

namespace Morvale::Halcyn::Game {

void DeadZoneEffect::OnFirstFrame() {
    // Has to be read before UpdateFeedback writes the material; later updates replace only the
    // alpha of this colour.
    baseColor = deadZoneMaterial->GetColor(shaderColor);
    UpdateFeedback(0);
}

void DeadZoneEffect::UpdateFeedback(float rate) {
    deadZoneMaterial->SetColor(shaderColor, baseColor.WithAlpha(rate));
    deadZoneEffect->fillAmount = rate;
    warningCanvasGroup->alpha = rate;
    UpdateSpriteAnimation(rate);
}

void DeadZoneEffect::UpdateSpriteAnimation(float rate) {
    warningAnimator->SetFlag(animWarningKey, rate > 0);
    if (rate <= 0 || timer < spriteTransitionDelay) {
        timer += Time::Delta();
        return;
    }
    // Needs at least one sprite; three give the order 1, 2, 0.
    spriteCount = (spriteCount + 1) % glitchSprite.size();
    deadZoneEffect->sprite = glitchSprite[spriteCount];
    timer = 0;
}

} // namespace Morvale::Halcyn::Game
