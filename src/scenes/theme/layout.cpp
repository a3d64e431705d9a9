/*
 * Supplies the rectangles, rows, columns and backgrounds from which the other theme builders are
 * made. Each function adds a child to the given parent, puts the layout or image on it and returns
 * a reference, so calls can be chained. Backgrounds either sit on the laid-out object itself, as
 * in the cards, or are plates that fill it outside its layout.
 */
#include "scenes/theme/layout.h"

#include "engine/animation/clip_player.h"

namespace Morvale::Halcyn::Scenes::Theme {

namespace {

constexpr float shadeDarkness = 0.85f;
constexpr Margins cardPadding{Space::m, Space::m - Space::xs};

} // namespace

LayoutRect& Screen(Scene& scene, std::string name, Layer layer) {
    return AddCanvas(scene, std::move(name), static_cast<int>(layer));
}

LayoutRect& SafeArea(Object& parent) {
    return AddRect(parent, "SafeArea").Stretch(Space::screen);
}

// `darkness` is the alpha of the image's colour, while the clip animates the alpha of the overlay
// as a whole, so the two are set apart.
LayoutRect& Overlay(Object& parent, std::string name, float darkness) {
    auto& overlay = AddRect(parent, std::move(name));
    overlay.Add<Image>(Palette::night.WithAlpha(darkness));
    overlay.Add<PointerBlocker>();
    // Never from 0, at which the pointer would pass through.
    overlay.Add<ClipPlayer>(AnimationClip("Appear").Key("", Animated::Alpha, {{0, 0.4f}, {0.12f, 1, Ease::Out}}), true);
    return overlay;
}

Image& Shade(Object& parent, Vec2 edge, float depth) {
    auto& band = AddRect(parent, "Shade").IgnoreLayout().Dock(edge, depth);
    // A centred x means the top or bottom edge, which needs a vertical gradient; the left and
    // right edges use the horizontal one.
    auto& shade = Plate(band, "Gradient", edge.x == Anchor::center.x ? Shape::fadeUp : Shape::fadeRight,
                        Palette::night.WithAlpha(shadeDarkness));
    // The sprites are used as they are for the bottom and left edges and mirrored for the top and
    // right. Only the child is flipped, so the docking of the band is not affected.
    shade.GetObject().SetLocalScale({edge == Anchor::right ? -1 : 1, edge == Anchor::top ? -1 : 1, 1});
    return shade;
}

LayoutRect& Row(Object& parent, std::string name, float spacing, Vec2 align, Margins padding) {
    auto& row = AddRect(parent, std::move(name));
    row.Add<HorizontalLayout>(spacing, padding, align);
    return row;
}

LayoutRect& Column(Object& parent, std::string name, float spacing, Vec2 align, Margins padding) {
    auto& column = AddRect(parent, std::move(name));
    column.Add<VerticalLayout>(spacing, padding, align);
    return column;
}

LayoutRect& Card(Object& parent, std::string name, std::string_view shape) {
    auto& card = Column(parent, std::move(name), Space::s, Anchor::top, cardPadding);
    // The image is on the same object as the layout, so the background always has the card's size.
    card.Add<Image>(shape);
    return card;
}

LayoutRect& CardRow(Object& parent, std::string name, std::string_view shape) {
    auto& card = Row(parent, std::move(name), Space::m, Anchor::left, cardPadding);
    card.Add<Image>(shape);
    return card;
}

// The fitter sets the chosen sides from the content, so a size given for them, such as the 0 in
// `Tag`, does not last.
LayoutRect& Hug(LayoutRect& rect, FitSides sides) {
    rect.Add<ContentFitter>(sides);
    return rect;
}

LayoutRect& Spacer(Object& parent, float length) {
    auto& spacer = AddRect(parent, "Spacer");
    if (length <= 0)
        return spacer.Flex();
    // The length runs along the parent's layout, so that layout must be added before its spacers.
    // A parent without a horizontal layout is treated as a column.
    return spacer.Sized(parent.Find<HorizontalLayout>() ? Vec2(length, 0) : Vec2(0, length));
}

Image& Divider(Object& parent, Color color) {
    auto& line = AddRect(parent, "Divider").Sized({0, 1.5f});
    // Scales the alpha the colour already has: 0.5 becomes 0.3.
    return Plate(line, "Line", Shape::streak, color.WithAlpha(color.a * 0.6f));
}

// Takes no slot in the parent's layout, so a plate can lie behind a row's items without moving
// them.
Image& Plate(Object& parent, std::string name, std::string_view shape, Color color) {
    return AddRect(parent, std::move(name)).IgnoreLayout().Add<Image>(shape, color).Decorative();
}

} // namespace Morvale::Halcyn::Scenes::Theme
