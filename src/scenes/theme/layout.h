#pragma once

#include "engine/canvas/widgets.h"
#include "engine/scene/scene.h"
#include "scenes/theme/style.h"

namespace Morvale::Halcyn::Scenes::Theme {

// Each call adds a last child to `parent`. In a row or a column it falls into line; elsewhere, place it with `Pin`,
// `Dock` or `Stretch` on its rectangle (`GetRect()` of a widget).

/// A new canvas that fills the screen.
LayoutRect& Screen(Scene& scene, std::string name, Layer layer = Layer::Screen);
/// Fills the parent, less the screen's margin.
LayoutRect& SafeArea(Object& parent);
/// Fills the parent, dims what is behind it and keeps the pointer from it. It fades in whenever it is activated.
LayoutRect& Overlay(Object& parent, std::string name, float darkness = 0.66f);
/// Darkens the picture towards one edge (`Anchor::top`, `bottom`, `left` or `right`), to set off what stands there.
Image& Shade(Object& parent, Vec2 edge, float depth);

LayoutRect& Row(Object& parent, std::string name, float spacing = Space::m, Vec2 align = Anchor::center,
                Margins padding = {});
LayoutRect& Column(Object& parent, std::string name, float spacing = Space::m, Vec2 align = Anchor::top,
                   Margins padding = {});
/// A padded column on a plate, for inside a panel; give it `Shape::glass` to stand on the 3-D picture.
LayoutRect& Card(Object& parent, std::string name, std::string_view shape = Shape::card);
/// The same as a row.
LayoutRect& CardRow(Object& parent, std::string name, std::string_view shape = Shape::card);
/// Has a pinned row, column or card take the size of what it holds.
LayoutRect& Hug(LayoutRect& rect, FitSides sides = FitSides::Both);

/// A fixed gap or, at 0, all the room that is left.
LayoutRect& Spacer(Object& parent, float length = 0);
/// A thin line across a column.
Image& Divider(Object& parent, Color color = Palette::steel);
/// A shape that fills `parent` outside its layout, and lets the pointer through.
Image& Plate(Object& parent, std::string name, std::string_view shape, Color color = Colors::white);

} // namespace Morvale::Halcyn::Scenes::Theme
