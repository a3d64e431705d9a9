#include "engine/canvas/joystick.h"

namespace Engine {

float Joystick::Horizontal() const {
    return snapX ? glm::sign(input.x) : input.x;
}

void Joystick::OnDrag(const Pointer& pointer) {
    const Rect area = GetRect().LocalArea();
    if (area.Empty())
        return;
    Vec2 offset = (GetRect().ToLocal(pointer.position) - area.Center()) / (area.Size() * 0.5f);
    if (horizontalOnly)
        offset.y = 0;
    // A stick that was just put under the pointer is off by a rounding error, which snapping would make a full turn.
    constexpr float noise = 1e-4f;
    if (std::abs(offset.x) < noise)
        offset.x = 0;
    const float length = glm::length(offset);
    Deflect(length > deadZone ? offset / std::max(length, 1.0f) : Vec2(0));
}

void Joystick::Deflect(Vec2 value) {
    input = value;
    if (handle)
        handle->SetAnchoredPosition(input * GetRect().Size() * 0.5f);
}

} // namespace Engine
