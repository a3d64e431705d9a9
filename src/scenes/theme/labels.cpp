/*
 * Builds texts, icons and the small rows that combine them. `Text` is the base: it creates the
 * object and styles it through `ApplyStyle`; `KeyedLabel` adds a localization binding to that, and
 * `Label` is the short form that gives back the text. The composite builders mostly return the
 * part that a caller goes on to change, and the surrounding row is reached as its parent.
 */
#include "scenes/theme/labels.h"

namespace Morvale::Halcyn::Scenes::Theme {

namespace {

// A text of size 20 gets an icon of 23.
constexpr float iconPerFontSize = 1.15f;

} // namespace

void ApplyStyle(RichText& text, const TextStyle& style) {
    text.fontSize = style.size;
    // A style smaller than `Type::smallest` uses its own size, so the minimum never exceeds the
    // font size.
    text.minFontSize = std::min(Type::smallest, style.size);
    text.color = style.color;
    text.bold = style.bold;
    text.letterSpacing = style.letterSpacing;
    text.wrap = style.wrap;
    text.align = style.align;
    // Replaces the whole material, which also clears the outline of an earlier style. The outline
    // must therefore be set after this line.
    text.material = style.glow ? FontMaterial::Glow(style.color.WithAlpha(0.55f)) : FontMaterial();
    if (style.outline) {
        text.material.outlineWidth = 0.07f;
        text.material.outlineColor = Palette::night.WithAlpha(0.8f);
    }
}

RichText& Text(Object& parent, std::string name, std::string text, const TextStyle& style) {
    auto& label = AddRect(parent, std::move(name)).Add<RichText>(std::move(text));
    ApplyStyle(label, style);
    return label;
}

LocalizedText& KeyedLabel(Object& parent, std::string name, std::string key, const TextStyle& style) {
    auto& label = Text(parent, std::move(name), {}, style);
    auto& binding = label.GetObject().Add<LocalizedText>(std::move(key));
    // Ties the binding to its text; `Label` dereferences this reference at once.
    binding.textRef = label;
    return binding;
}

RichText& Label(Object& parent, std::string key, const TextStyle& style) {
    return *KeyedLabel(parent, key, key, style).textRef;
}

Image& Icon(Object& parent, std::string_view icon, float size, std::optional<Color> color) {
    auto& rect = AddRect(parent, "Icon").Sized(Vec2(size));
    return rect.Add<Image>(IconSprite(icon), color.value_or(IconColor(icon))).KeepAspect().Decorative();
}

Image& Emblem(Object& parent, std::string name, std::string_view icon, float size, std::optional<Color> color) {
    // A given colour wins. Otherwise the icon's own is used, except that an icon in the plain text
    // colour gets the accent, so that the emblem is still tinted.
    const Color hue = color.value_or(IconColor(icon) == Palette::text ? Palette::accent : IconColor(icon));
    auto& emblem = AddRect(parent, std::move(name)).Sized(Vec2(size));
    // A negative inset grows the halo beyond the emblem: at 96 it reaches 38.4 past each side.
    Plate(emblem, "Halo", Shape::glow, hue.WithAlpha(0.75f)).GetRect().Stretch(-0.4f * size);
    Plate(emblem, "Face", Shape::hexagon, Lerp(Palette::ink, hue, 0.14f));
    Plate(emblem, "Rim", Shape::hexagonOutline, hue);
    return Icon(emblem, icon, size / 2, hue);
}

RichText& Amount(Object& parent, std::string name, std::string_view icon, const TextStyle& style) {
    // The row follows the text's horizontal alignment but is always centred vertically.
    auto& row = Row(parent, std::move(name), Space::s, {style.align.x, Anchor::center.y});
    Icon(row, icon, style.size * iconPerFontSize);
    return Text(row, "Number", "0", style);
}

RichText& StatLine(Object& parent, std::string key, std::string_view icon) {
    constexpr TextStyle caption = Type::body.In(Palette::muted).Left().Wrapped(false);
    auto& row = Row(parent, key + "_Line", Space::s + Space::xs, Anchor::left);
    if (!icon.empty())
        Icon(row, icon, caption.size * iconPerFontSize, Palette::steel);
    // The caption takes all the free width, which pushes the value to the right end. The key is
    // moved only here, after the row's name has been made from it.
    Label(row, std::move(key), caption).GetRect().Flex();
    return Text(row, "Value", {}, Type::number.Right());
}

RichText& SectionTitle(Object& parent, std::string key) {
    auto& row = Row(parent, key + "_Section", Space::m, Anchor::left);
    auto& title = Label(row, std::move(key), Type::overline.In(Palette::accent));
    // The rule has no width of its own and stretches over what the title leaves.
    AddRect(row, "Rule").Sized({0, 1}).Flex().Add<Image>(Palette::line).Decorative();
    return title;
}

LayoutRect& Tag(Object& parent, std::string key, Color color) {
    constexpr float height = 24;
    auto& tag = Hug(Row(parent, "Tag", 0, Anchor::center, {Space::s, 0}).Sized({0, height}), FitSides::Width);
    tag.Add<Image>(Shape::chip, color).Decorative();
    // Set after the label has been styled, as the style would overwrite it.
    Label(tag, std::move(key), Type::overline.In(Palette::ink)).letterSpacing = Type::button.letterSpacing;
    return tag;
}

LayoutRect& Keycap(Object& parent, std::string keyOrIcon, float height) {
    // At the default height of 36 the content is 18, the padding at each side 9 and the lip 3.6.
    // The lip is extra padding below, which lifts the content off the key's lower edge.
    const float content = height / 2;
    const float lip = height / 10;
    auto& cap = Row(parent, "Keycap", 0, Anchor::center, {content / 2, content / 2, 0, lip}).Sized({0, height});
    Hug(cap, FitSides::Width).Add<Image>("shape_keycap").Decorative();
    // The icon wins: a localization key that matches an icon's name is never shown as text.
    if (Sprite::Exists("icon_" + keyOrIcon))
        Icon(cap, keyOrIcon, content, Palette::ink);
    else
        Label(cap, std::move(keyOrIcon), Type::number.Sized(std::max(content, Type::smallest)).In(Palette::ink));
    return cap;
}

} // namespace Morvale::Halcyn::Scenes::Theme
