#pragma once

#include "engine/canvas/text_format.h"
#include "ui/engine_types.h"

namespace Morvale::Halcyn::UI {

/// A two-sided switch whose indicator slides to the chosen side.
class UI_ToggleSwitch final : public CanvasElement {
public:
    struct TextStyle {
        FontMaterial fontMaterial;
        Color fontColor;
    };

    static constexpr float TIME_TO_TRAVEL = 0.05f; ///< unscaled seconds
    static constexpr float NOT_INTERACTABLE_ALPHA = 0.2f;

    Signal<> OnLeftOption, OnRightOption;
    Ref<LayoutRect> toggleIndicator;
    Ref<LayoutRect> leftPosition, rightPosition; ///< the indicator's stops: its siblings
    Ref<RichText> leftText, rightText;
    Ref<Button> switchButton;
    TextStyle selectedTextStyle, notSelectedTextStyle;

    bool IsRight() const { return isRight; }
    /// At once and silently.
    void Init(bool right);
    /// Raises the side's event, even when it is the present one.
    void Toggle(bool right);
    void Toggle() { Toggle(!isRight); }

    bool Interactable() const;
    void SetInteractable(bool value);
    void SetTextColor();

    void OnFirstFrame() override { Init(isRight); }
    void OnFrame() override;

private:
    Vec2 Stop(bool right) const;

    bool isRight = false;
    bool isMoving = false;
    float timer = 0;
};

} // namespace Morvale::Halcyn::UI
