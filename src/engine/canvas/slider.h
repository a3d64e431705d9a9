#pragma once

#include "engine/canvas/control.h"

namespace Engine {

/// A value between two bounds, growing to the right or upwards.
class Slider : public Control, public DragHandler {
public:
    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueSilently(float newValue);
    /// 0 to 1.
    float NormalizedValue() const;

    /// Silently brings the value inside.
    Slider& SetRange(float min, float max, bool wholeNumbersOnly = false);

    Orientation orientation = Orientation::Horizontal;
    Ref<LayoutRect> fill;   ///< anchored from the start of its parent to the value
    Ref<LayoutRect> handle; ///< anchored at the value; its parent is the range that the pointer covers
    Signal<float> onValueChanged;

    void OnActivate() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    float DragThreshold() const override { return 0; }

private:
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
};

} // namespace Engine
