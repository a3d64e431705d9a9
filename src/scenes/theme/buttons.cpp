/*
 * Builds the game's buttons from code. `MakeButton` is the shared path for those that carry a text
 * in the standard style: it lays out background, icon and label, has `Dress` fill in sprites and
 * colours, and refreshes the result. `MakeImageButton` does the same for silent buttons that swap
 * whole images, using `AspectsIn`. `AddFeedback` gives both families, and plain pressable
 * rectangles, their hover light and vibration.
 */
#include "scenes/theme/buttons.h"

#include "scenes/theme/labels.h"
#include "ui/widgets/button_feedback.h"

namespace Morvale::Halcyn::Scenes::Theme {

namespace {

using UI::HalcynButton;

constexpr Color hoverLight = Color::Hex(0x59b8ff, 0.2f);
constexpr Color disabledFrame = Color::Hex(0x3a4668);
constexpr float iconPerHeight = 0.5f;

enum class Fill { Outlined, Solid };

/// Lies on a button's coin while that has its own tint, which then remains as the rim of a gold face.
class CoinFace final : public Component {
public:
    explicit CoinFace(Image& icon) : icon(icon) {}

    void OnLateFrame() override {
        // Checked each frame, because the button recolours its icon by itself. While the icon has
        // the plain soft colour the face is drawn over it; under another tint the face is hidden
        // and the tinted icon shows.
        GetObject().Get<Image>().SetEnabled(icon->color == HalcynButton::ColorStyle::softColor);
    }

private:
    Ref<Image> icon;
};

/// Keeps a button's row from leaving room for an icon that is not drawn.
class CollapseMissingIcon final : public Component {
public:
    void OnLateFrame() override {
        // This component sits on the button and not on the icon, which it switches off as long as
        // no sprite is set and on again once there is one.
        Image& icon = *GetObject().Get<HalcynButton>().iconImage;
        icon.GetObject().SetActive(static_cast<bool>(icon.sprite));
    }
};

// The third value follows the fill, ink on a solid button and the light text colour on an outlined
// one. The last is ink for both.
HalcynButton::ColorStyle ColorStyleOf(HalcynButton::Color kind, Color hue, Fill fill) {
    return {kind, hue, fill == Fill::Solid ? Palette::ink : Palette::text, Palette::ink};
}

// Turns two margins into the offset and size change of a label stretched across the button.
// Margins of 60 and 20 give an offset of 20 and a size change of -80, so the label runs from 60
// after the left end to 20 before the right.
HalcynButton::IconActiveStyleAlignment LabelBetween(float left, float right) {
    return {.anchoredPosition = {(left - right) / 2, 0}, .sizeDelta = {-left - right, 0}};
}

void Dress(HalcynButton& button, Fill fill) {
    using Kind = HalcynButton::Color;
    using IconKind = HalcynButton::Icon;
    const bool solid = fill == Fill::Solid;
    // An outlined button turns solid when pressed, while a solid one has a pressed sprite of its
    // own. Both fall back to the outline when disabled.
    button.buttonNormalSprite = Sprite(solid ? Shape::solid : Shape::button);
    button.buttonPressedSprite = Sprite(solid ? "shape_solid_pressed" : Shape::solid);
    button.buttonDisabledSprite = Sprite(Shape::button);
    // Blue is the kind whose hue depends on the fill: accent on a solid button, steel on an
    // outlined one. Red and green keep theirs.
    button.colorStyles = {ColorStyleOf(Kind::blue, solid ? Palette::accent : Palette::steel, fill),
                          ColorStyleOf(Kind::red, Palette::danger, fill),
                          ColorStyleOf(Kind::green, Palette::positive, fill)};
    button.disabledColorStyle = {{}, disabledFrame, Palette::disabled, Palette::disabled};
    button.doNotColorIcon = solid;
    button.imageStyles = {{.style = HalcynButton::Style::centered}, {.style = HalcynButton::Style::split}};

    constexpr std::pair<IconKind, std::string_view> icons[]{{IconKind::none, ""},
                                                            {IconKind::soft, "soft"},
                                                            {IconKind::hard, "hard"},
                                                            {IconKind::realMoney, "money"},
                                                            {IconKind::exit, "exit"}};
    // The same sprite serves both states of an icon, so a change of state shows in its colour and
    // not in its shape.
    for (const auto& [kind, icon] : icons)
        button.iconSprites.push_back({kind, IconSprite(icon), IconSprite(icon)});
}

HalcynButton& MakeButton(Object& parent, std::string name, std::string key, std::string_view icon, Fill fill, Vec2 size,
                         const TextStyle& style) {
    // Halving, rounding and doubling makes the size an even whole number: a height of 53 gives
    // 13.25, then 13, then 26.
    const float iconSize = std::round(size.y * iconPerHeight / 2) * 2;
    auto& root = AddRect(parent, std::move(name)).Sized(size);
    auto& button = root.Add<HalcynButton>();
    button.buttonImage = Plate(root, "Background", Shape::button);
    AddFeedback(root);
    button.iconImage = Icon(root, {}, iconSize);
    button.iconImage->GetRect().Pin(Anchor::left, Vec2(iconSize), {Space::m, 0});
    button.text = Text(root, "Label", {}, style);
    // Without an icon the label has equal margins. With one, its left margin also covers the icon
    // and a small gap.
    button.iconInactiveStyle = LabelBetween(Space::m, Space::m);
    button.iconActiveStyle = LabelBetween(Space::m + iconSize + Space::xs, Space::m);
    Dress(button, fill);

    // Without a name no setter is added, and the icon is left to `SetIcon`.
    if (!icon.empty())
        root.Add<UI::HalcynButtonSpriteSetter>().normalSprite = IconSprite(icon);
    button.SetText(std::move(key));
    // The styles above are plain fields, so the button is refreshed once they and the text are in
    // place.
    button.Refresh();
    return button;
}

UI::ImageBetterButton& MakeImageButton(LayoutRect& root, Image& background, Color color) {
    const ButtonAspects aspects = AspectsIn(color);
    auto& button = root.Add<UI::ImageBetterButton>();
    button.images = {background};
    button.normalAspect = aspects.normal;
    button.pressedAspect = aspects.pressed;
    button.disabledAspect = aspects.disabled;
    // Runs after the images and the three aspects are assigned.
    button.Init();
    return button;
}

} // namespace

HalcynButton& Button(Object& parent, std::string name, std::string key, std::string_view icon) {
    return MakeButton(parent, std::move(name), std::move(key), icon, Fill::Outlined, Size::button, Type::button);
}

HalcynButton& MainButton(Object& parent, std::string name, std::string key, std::string_view icon) {
    return MakeButton(parent, std::move(name), std::move(key), icon, Fill::Solid, Size::button, Type::button);
}

HalcynButton& DangerButton(Object& parent, std::string name, std::string key, std::string_view icon) {
    auto& button = Button(parent, std::move(name), std::move(key), icon);
    // Picks the red entry of the colour styles that `Dress` has already filled in.
    button.SetColor(HalcynButton::Color::red);
    return button;
}

HalcynButton& SmallButton(Object& parent, std::string name, std::string key, std::string_view icon) {
    return MakeButton(parent, std::move(name), std::move(key), icon, Fill::Outlined, Size::smallButton,
                      Type::button.Sized(17));
}

HalcynButton& PriceButton(Object& parent, std::string name, HalcynButton::Icon currency, std::string price) {
    auto& button = MakeButton(parent, std::move(name), {}, {}, Fill::Outlined, Size::smallButton, Type::number);
    // Localization goes off before the price is set, so that a text such as "4.99" is not taken
    // for a key.
    button.SetLocalized(false);
    button.SetText(std::move(price));
    CentreContents(button);
    button.SetIcon(currency);
    // A child of the icon, so it disappears along with it when a price has no currency icon.
    // Stretching it with an inset of 1 leaves a thin rim of the icon visible.
    auto& face = Plate(button.iconImage->GetObject(), "Face", "icon_soft", Palette::soft);
    face.GetRect().Stretch(1).Add<CoinFace>(*button.iconImage);
    return button;
}

void CentreContents(HalcynButton& button) {
    // From here on a layout places icon and label side by side. `AddShortcut` looks for this
    // layout and then leaves the label's width alone.
    button.GetRect().Add<HorizontalLayout>(Space::s, Margins(Space::s, 0), Anchor::center);
    button.GetRect().Add<CollapseMissingIcon>();
    button.iconImage->GetRect().SetAnchoredPosition({0, 0});
    // Both styles are anchored to the centre and drop the margins set by `MakeButton`, which would
    // otherwise shift the label away from the icon.
    button.iconActiveStyle = button.iconInactiveStyle = {.anchorsMin = Anchor::center, .anchorsMax = Anchor::center};
    button.Refresh();
}

// The colour applies to the normal and pressed looks; the disabled one has a fixed frame colour.
ButtonAspects AspectsIn(Color color) {
    return {
        {Sprite(Shape::button), color}, {Sprite("shape_solid_pressed"), color}, {Sprite(Shape::button), disabledFrame}};
}

UI::ImageBetterButton& IconButton(Object& parent, std::string name, std::string_view icon, float size, Color color) {
    auto& root = AddRect(parent, std::move(name)).Sized(Vec2(size));
    auto& button = MakeImageButton(root, Plate(root, "Background", Shape::button), color);
    // The icon takes roughly 54% of the side and is rounded to an even number: a size of 48 gives
    // 12.96, then 13, then 26. It is passed on as content, to be dimmed with the button.
    AddFeedback(root, Shape::solid, {Icon(root, icon, std::round(size * 0.27f) * 2)});
    return button;
}

Tile TileFace(Object& parent, std::string name, std::string key, std::string_view icon) {
    constexpr float iconSize = 42, labelHeight = 22;
    auto& root = AddRect(parent, std::move(name)).Sized(Size::tile);
    auto& background = Plate(root, "Background", Shape::button, Palette::steel);
    auto& picture = Icon(root, icon, iconSize);
    // Raised by 12, half the label's height plus 1, to balance the word below it.
    picture.GetRect().SetAnchoredPosition({0, labelHeight / 2 + 1});
    auto& label = Label(root, std::move(key), Type::button.Sized(16));
    label.GetRect().Dock(Anchor::bottom, labelHeight, {Space::s, Space::s, 0, Space::m - Space::xs});
    AddFeedback(root, Shape::solid, {picture, label});
    return {root, background, picture, label};
}

UI::ImageBetterButton& TileButton(Object& parent, std::string name, std::string key, std::string_view icon) {
    const Tile tile = TileFace(parent, std::move(name), std::move(key), icon);
    return MakeImageButton(tile.root, tile.background, Palette::steel);
}

Engine::Button& Pressable(LayoutRect& rect, std::string_view shape) {
    auto& button = rect.Add<Engine::Button>();
    // Hovering is shown by the light alone, so the tint must not change as well.
    button.tints.hovered = button.tints.normal;
    AddFeedback(rect, shape);
    return button;
}

void AddFeedback(LayoutRect& rect, std::string_view shape, std::vector<Ref<Graphic>> contents) {
    // A level down, where a widget that dims its children does not reach.
    auto& light = Plate(AddRect(rect, "Hover").IgnoreLayout(), "Light", shape, hoverLight);
    // Additive, so the light brightens what lies beneath and does not cover it.
    light.material.additive = 1;
    auto& feedback = rect.Add<UI::HoverFeedback>();
    feedback.highlight = light;
    feedback.contents = std::move(contents);
    rect.Add<UI::AddVibrationButton>();
}

// The back button comes without a click handler, which the caller attaches to the returned
// reference.
UI::ImageBetterButton& Header(Object& screen, std::string titleKey) {
    constexpr float width = 560; ///< leaves the rest of the top bar to the currencies
    auto& header = Row(screen, "Header", Space::m, Anchor::left);
    header.IgnoreLayout().Pin(Anchor::topLeft, {width, Size::control}, {Space::screen, -Space::m});
    auto& back = IconButton(header, "Back", "back");
    back.GetRect().Sized({Size::control + Space::m, Size::control});
    Label(header, std::move(titleKey), Type::title.Sized(32).Left().Outlined());
    return back;
}

} // namespace Morvale::Halcyn::Scenes::Theme
