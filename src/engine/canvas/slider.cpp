#include "engine/canvas/slider.h"

#include "engine/math/scalar.h"

namespace Engine {

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueSilently(newValue);
    if (value != before)
        onValueChanged(value);
}

void Slider::SetValueSilently(float newValue) {
    if (!std::isnan(newValue))
        value = std::clamp(wholeNumbers ? std::nearbyint(newValue) : newValue, minValue, maxValue);

    const int axis = IndexOf(orientation);
    const auto atValue = [&](Vec2 anchor) {
        anchor[axis] = NormalizedValue();
        return anchor;
    };
    if (fill)
        fill->SetAnchorMax(atValue(fill->AnchorMax()));
    if (handle)
        handle->SetAnchors(atValue(handle->AnchorMin()), atValue(handle->AnchorMax()));
}

float Slider::NormalizedValue() const {
    return InverseLerp(minValue, maxValue, value);
}

Slider& Slider::SetRange(float min, float max, bool wholeNumbersOnly) {
    minValue = min;
    maxValue = std::max(min, max);
    wholeNumbers = wholeNumbersOnly;
    SetValueSilently(value);
    return *this;
}

void Slider::OnActivate() {
    Control::OnActivate();
    SetValueSilently(value);
}

void Slider::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
    if (!Interactable())
        return;
    LayoutRect& range = handle ? RectOf(*handle->GetObject().Parent()) : GetRect();
    const Rect area = range.LocalArea();
    const int axis = IndexOf(orientation);
    const float fraction = InverseLerp(area.min[axis], area.max[axis], range.ToLocal(pointer.position)[axis]);
    SetValue(Lerp(minValue, maxValue, fraction));
}

} // namespace Engine
