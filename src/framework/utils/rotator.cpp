/*
 * Turns its object each frame by speed times the scaled delta.
 */
#include "framework/utils/rotator.h"

namespace Morvale::Halcyn::Framework {

void Rotator::OnFrame() {
    Object& rotated = GetObject();
    // Normalizing keeps rounding errors from building up over many frames.
    rotated.SetLocalRotation(glm::normalize(rotated.LocalRotation() * AngleAxis(speed * Time::Delta(), direction)));
}

} // namespace Morvale::Halcyn::Framework
