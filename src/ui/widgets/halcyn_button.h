#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/pointer.h"
#include "ui/widgets/aspect_ratio_fitter.h"

namespace Morvale::Halcyn::UI {

/// The standard button: a background, a label and an optional icon. It clicks, with a sound, on a release inside.
class HalcynButton final : public HalcynComponent<HalcynButton>, public Clickable {
public:
    enum class Color { blue, red, green };
    enum class Icon { none, soft, hard, realMoney, exit };
    enum class Style { centered, split };

    struct ColorStyle {
        static constexpr Engine::Color softColor = Engine::Color::Hex(0xf57103);
        static constexpr Engine::Color hardColor = Engine::Color::Hex(0x42d0ff);

        Color color{};
        Engine::Color buttonColor, normalContentColor, pressedContentColor;
        bool overrideIconColor = false;
        Engine::Color iconColorOverride{};
    };

    struct IconSprites {
        Icon icon;
        Sprite normalSprite, pressedSprite;
    };

    /// A placement of a rectangle, for one value of `T`.
    template <class T>
    struct StyleAlignment {
        T style{};
        Vec2 anchorsMin{0}, anchorsMax{1}, anchoredPosition{0}, sizeDelta{0}, pivot{0.5f};

        void Apply(LayoutRect& rect) const {
            rect.SetAnchors(anchorsMin, anchorsMax);
            rect.SetPivot(pivot);
            rect.SetAnchoredPosition(anchoredPosition);
            rect.SetSizeDelta(sizeDelta);
        }
    };
    using ImageStyleAlignment = StyleAlignment<Style>;
    using IconActiveStyleAlignment = StyleAlignment<bool>;

    Signal<> onClick;
    bool doNotColorIcon = false; ///< the icon never takes the currencies' tints

    Ref<RichText> text;
    Ref<Image> buttonImage, iconImage;
    Sprite buttonNormalSprite, buttonPressedSprite, buttonDisabledSprite;
    // A colour, icon or style that is used without an entry here throws.
    std::vector<ImageStyleAlignment> imageStyles;
    std::vector<ColorStyle> colorStyles;
    std::vector<IconSprites> iconSprites;
    ColorStyle disabledColorStyle;
    IconActiveStyleAlignment iconActiveStyle, iconInactiveStyle; ///< of the label

    /// Takes what `Signal::Connect` takes.
    template <class T, class Callback>
    HalcynButton& OnClick(T& owner, Callback callback) {
        onClick.Connect(owner, std::move(callback));
        return *this;
    }

    void Refresh();

    void SetColor(Color value);
    /// Holds over every `Color` for the rest of the button's life.
    void SetColor(Engine::Color buttonColor, Engine::Color contentColor, Engine::Color selectedColor);
    const ColorStyle& GetColorStyle(Color value) const;

    /// Ignored from an explicit pair of sprites until `Restore`.
    void SetIcon(Icon value);
    void SetIcon(Sprite normal, Sprite whilePressed = {});
    void SetIconSprite(Sprite sprite);
    void SetStyle(Style value);

    /// As displayed.
    const std::string& Text() const;
    /// A key while the button is localized, else plain text.
    void SetText(std::string value);
    bool Localized() const { return localized; }
    void SetLocalized(bool value);

    bool Interactable() const override { return interactable; }
    void SetInteractable(bool value);

    const ImageMaterial& Material() const { return buttonImage->material; }
    void SetMaterial(const ImageMaterial& value) { buttonImage->material = value; }
    /// Drops the material, and lets `SetIcon(Icon)` work again.
    void Restore();

    void OnEvent(bool nowPressed, bool nowInside);

    void OnWake() override { Refresh(); }
    void OnPointerEnter(const Pointer&) override { OnEvent(pressed, true); }
    void OnPointerExit(const Pointer&) override { OnEvent(pressed, false); }
    void OnPointerDown(const Pointer&) override { OnEvent(true, inside); }
    void OnPointerUp(const Pointer&) override;

private:
    bool Held() const { return pressed && inside; }
    Engine::Color IconColor(const ColorStyle& colors) const;
    void UseIcon(Sprite normal, Sprite whilePressed);

    Style style = Style::centered;
    Color color = Color::blue;
    Icon icon = Icon::none;
    std::string buttonText;
    bool localized = true;
    bool interactable = true;
    bool pressed = false, inside = false;
    bool overrideIcon = false;
    Sprite normalIconSprite, pressedIconSprite;
    std::optional<ColorStyle> overridenColorStyle;
};

/// On a child that takes the pointer in its button's place. A drag does not click.
class HalcynButtonCustomEventTrigger final : public Component, public PressHandler {
public:
    void OnWake() override { myButton = GetObject().FindInParents<HalcynButton>(); }
    void OnPointerEnter(const Pointer& pointer) override { myButton->OnPointerEnter(pointer); }
    void OnPointerExit(const Pointer& pointer) override { myButton->OnPointerExit(pointer); }
    void OnPointerDown(const Pointer& pointer) override { myButton->OnPointerDown(pointer); }
    void OnPointerUp(const Pointer& pointer) override;

private:
    Ref<HalcynButton> myButton;
};

class HalcynButtonSpriteSetter final : public Component {
public:
    Sprite normalSprite, pressedSprite;

    void OnWake() override { GetObject().Get<HalcynButton>().SetIcon(normalSprite, pressedSprite); }
};

} // namespace Morvale::Halcyn::UI
