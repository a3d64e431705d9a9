/*
 * Sets the scale and rotation of sprites each frame from a curve, another object or the main
 * camera.
 */
#include "presentation/effects/sprite_visuals.h"

#include "engine/render/camera.h"

namespace Morvale::Halcyn::Presentation {

void FakeLensFlare::Restart() {
    timer = 0;
    GetObject().SetLocalScale(referenceScale);
}

void FakeLensFlare::OnFrame() {
    GetObject().SetLocalRotation(cancelRotationOf->LocalRotation());
    // With a time multiplier of 2, the curve's value at 1 is reached after half a second.
    GetObject().SetLocalScale(referenceScale * scaleMultiplier.Evaluate(timer * scaleUpTimeMultiplier));
    timer += Time::Delta();
}

void BillboardEffect::OnLateFrame() {
    if (const Camera* camera = Camera::Main())
        GetObject().SetRotation(LookRotation(-camera->GetObject().Forward()));
}

} // namespace Morvale::Halcyn::Presentation
