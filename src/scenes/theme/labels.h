#pragma once

#include "framework/localization/localized_text.h"
#include "scenes/theme/layout.h"

namespace Morvale::Halcyn::Scenes::Theme {

/// The text of a localization key, on an object named after the key.
RichText& Label(Object& parent, std::string key, const TextStyle& style = Type::body);
/// The same, for code that changes the key or its arguments.
LocalizedText& KeyedLabel(Object& parent, std::string name, std::string key, const TextStyle& style = Type::body);
/// A plain text, for numbers and names.
RichText& Text(Object& parent, std::string name, std::string text = {}, const TextStyle& style = Type::body);
void ApplyStyle(RichText& text, const TextStyle& style);

/// On an object named "Icon", in the colour of `IconColor` unless one is given.
Image& Icon(Object& parent, std::string_view icon, float size = Size::icon, std::optional<Color> color = {});
/// An icon on a glowing hexagon: the picture of a popup, a bonus or a shop item. Gives the icon.
Image& Emblem(Object& parent, std::string name, std::string_view icon, float size = 96,
              std::optional<Color> color = {});

/// A row of an icon and a number. Gives the number; the row is its parent.
RichText& Amount(Object& parent, std::string name, std::string_view icon, const TextStyle& style = Type::number);
/// A caption at the left and a value at the right, across a column. Gives the value.
RichText& StatLine(Object& parent, std::string key, std::string_view icon = {});
/// An overline followed by a rule, across a column.
RichText& SectionTitle(Object& parent, std::string key);
/// A small bright chip as wide as its word, such as "NEW".
LayoutRect& Tag(Object& parent, std::string key, Color color = Palette::gold);
/// A key of the keyboard, showing a localization key's text or, when there is an icon of that name, the icon.
LayoutRect& Keycap(Object& parent, std::string keyOrIcon, float height = 36);

} // namespace Morvale::Halcyn::Scenes::Theme
