/*
 * Keeps the button's state in fields and derives its looks from them. `SetColor` is the central
 * redraw: pointer events, `SetInteractable` and `SetIcon(Icon)` pass through it, and it picks
 * background and tints from `interactable` and `Held`. The icon's sprites are handled apart, by
 * `UseIcon` and `SetIconSprite`. `OnWake` runs `Refresh`, so the lists need entries for the
 * current values by then.
 */
#include "ui/widgets/halcyn_button.h"

#include "engine/canvas/rich_text.h"
#include "presentation/sound/ui_sound_manager.h"
#include "ui/widgets/key_or_text.h"

namespace Morvale::Halcyn::UI {

namespace {

template <class Entry, class Value, class Field>
const Entry& EntryFor(const std::vector<Entry>& entries, Value value, Field field) {
    const auto found = std::ranges::find(entries, value, field);
    if (found == entries.end())
        throw std::logic_error(
            fmt::format("A button has no entry for {} {}.", ClassName(typeid(Value)), static_cast<int>(value)));
    return *found;
}

} // namespace

void HalcynButton::Refresh() {
    // Feeding each setter its own field redraws the button without changing its settings.
    SetIcon(icon);
    SetColor(color);
    SetStyle(style);
    SetLocalized(localized);
}

void HalcynButton::SetColor(Color value) {
    color = value;
    // While disabled, the list of colours is not consulted and needs no entry.
    const ColorStyle& colors = interactable ? GetColorStyle(color) : disabledColorStyle;
    buttonImage->sprite = !interactable ? buttonDisabledSprite : Held() ? buttonPressedSprite : buttonNormalSprite;
    buttonImage->color = colors.buttonColor;
    text->color = Held() ? colors.pressedContentColor : colors.normalContentColor;
    iconImage->color = IconColor(colors);
}

Engine::Color HalcynButton::IconColor(const ColorStyle& colors) const {
    // Checked by rank: a held icon matches the label, a disabled or uncoloured one takes the
    // style's colour or its override, and only then do soft and hard icons get their tints.
    if (Held())
        return colors.pressedContentColor;
    if (!interactable || doNotColorIcon)
        return colors.overrideIconColor ? colors.iconColorOverride : colors.normalContentColor;
    if (icon == Icon::soft)
        return ColorStyle::softColor;
    return icon == Icon::hard ? ColorStyle::hardColor : colors.normalContentColor;
}

void HalcynButton::SetColor(Engine::Color buttonColor, Engine::Color contentColor, Engine::Color selectedColor) {
    // `color` merely fills the struct's first field here, as `GetColorStyle` returns this style
    // for whatever colour is asked.
    overridenColorStyle = ColorStyle{color, buttonColor, contentColor, selectedColor};
    SetColor(color);
}

const HalcynButton::ColorStyle& HalcynButton::GetColorStyle(Color value) const {
    return overridenColorStyle ? *overridenColorStyle : EntryFor(colorStyles, value, &ColorStyle::color);
}

void HalcynButton::SetIcon(Icon value) {
    // Returns before `icon` is stored, so a value passed meanwhile is not remembered for after
    // `Restore`.
    if (overrideIcon)
        return;
    // Looked up before `icon` is assigned, so a missing entry throws with the button unchanged.
    const IconSprites& sprites = EntryFor(iconSprites, value, &IconSprites::icon);
    icon = value;
    UseIcon(sprites.normalSprite, sprites.pressedSprite);
    SetColor(color); // or the new icon would keep the old one's tint until the pointer comes by
}

void HalcynButton::SetIcon(Sprite normal, Sprite whilePressed) {
    UseIcon(normal, whilePressed ? whilePressed : normal);
    overrideIcon = true;
}

void HalcynButton::UseIcon(Sprite normal, Sprite whilePressed) {
    normalIconSprite = normal;
    pressedIconSprite = whilePressed;
    SetIconSprite(normal);
    (normal ? iconActiveStyle : iconInactiveStyle).Apply(text->GetRect());
}

void HalcynButton::SetIconSprite(Sprite sprite) {
    iconImage->SetEnabled(static_cast<bool>(sprite));
    iconImage->sprite = sprite;
}

void HalcynButton::SetStyle(Style value) {
    style = value;
    text->align = style == Style::centered ? Anchor::center : Anchor::right;
    EntryFor(imageStyles, style, &ImageStyleAlignment::style).Apply(buttonImage->GetRect());
}

const std::string& HalcynButton::Text() const {
    return text->Text();
}

void HalcynButton::SetText(std::string value) {
    // The raw text is kept apart from the label, so that `SetLocalized` can show it again as a key
    // or as plain text.
    buttonText = std::move(value);
    ShowKeyOrText(*text, buttonText, localized);
}

void HalcynButton::SetLocalized(bool value) {
    localized = value;
    SetText(buttonText);
}

void HalcynButton::SetInteractable(bool value) {
    interactable = value;
    SetColor(color);
}

void HalcynButton::Restore() {
    // Lifts only the lock: the explicit sprites stay until the next `SetIcon`.
    overrideIcon = false;
    SetMaterial({});
}

void HalcynButton::OnEvent(bool nowPressed, bool nowInside) {
    pressed = nowPressed;
    inside = nowInside;
    SetColor(color);
    SetIconSprite(interactable && Held() ? pressedIconSprite : normalIconSprite);
}

void HalcynButton::OnPointerUp(const Pointer&) {
    // Comes first, so that the button already looks released when listeners run; `inside` is kept
    // for the test below.
    OnEvent(false, inside);
    if (!interactable || !inside)
        return;
    Presentation::UI_SoundManager::PlaySound(Presentation::SoundEventType::button_minor);
    onClick();
}

void HalcynButtonCustomEventTrigger::OnPointerUp(const Pointer& pointer) {
    if (pointer.dragging)
        myButton->OnEvent(false, false); // or it would look held from now on
    else
        myButton->OnPointerUp(pointer);
}

} // namespace Morvale::Halcyn::UI
