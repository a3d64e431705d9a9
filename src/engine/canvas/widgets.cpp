/*
 * Builds the standard widgets from rectangles, images and labels. Each maker adds visible parts,
 * then the component that gives the behaviour, and hands that component the parts it drives. Where
 * a first value is set, that comes after the parts are connected, since setting it may need them.
 * Colours and sprites come from the skin.
 */
#include "engine/canvas/widgets.h"

namespace Engine {

namespace {

// Canvas units.
constexpr float textIndent = 14;
constexpr float smallestFont = 14;
constexpr float boxSize = 30;
constexpr float iconSize = 20;
constexpr float knobSize = 24;
constexpr float grooveThickness = 8;
constexpr float scrollBarThickness = 4;
constexpr float caretWidth = 2;

constexpr float faint = 0.45f; ///< the opacity of placeholders, scroll bars and a joystick's base

RichText& AddLabel(LayoutRect& rect, const WidgetSkin& skin, std::string text, Vec2 align) {
    return rect.Add<RichText>(std::move(text), skin.fontSize, skin.content).Align(align).SingleLine();
}

RichText& AddFittedLabel(Object& parent, Margins margins, const WidgetSkin& skin, std::string text, Vec2 align) {
    return AddLabel(AddRect(parent, "Label").Stretch(margins), skin, std::move(text), align).AutoSize(smallestFont);
}

} // namespace

Button& MakeButton(LayoutRect& rect, const WidgetSkin& skin, std::string text) {
    auto& frame = rect.Add<Image>(skin.frame, skin.surface);
    auto& label = AddFittedLabel(rect, {textIndent, 0}, skin, std::move(text), Anchor::center);
    auto& button = rect.Add<Button>();
    button.targets = {frame, label};
    return button;
}

Toggle& MakeToggle(LayoutRect& rect, const WidgetSkin& skin, std::string text) {
    auto& box = AddRect(rect, "Box").Pin(Anchor::left, Vec2(boxSize)).Add<Image>(skin.frame, skin.surface);
    auto& check = AddRect(box.GetObject(), "Check").Sized(Vec2(iconSize)).Add<Image>(skin.check, skin.accent);
    // Starts at 30 + 14 = 44 units, clear of the box.
    auto& label = AddFittedLabel(rect, {boxSize + textIndent, 0, 0, 0}, skin, std::move(text), Anchor::left);
    auto& toggle = rect.Add<Toggle>();
    toggle.targets = {box, check, label};
    toggle.checkmark = check;
    // Comes after checkmark is set, so that the first state has a mark to act on.
    toggle.SetOnSilently(false);
    return toggle;
}

Slider& MakeSlider(LayoutRect& rect, const WidgetSkin& skin, Orientation orientation) {
    const bool level = orientation == Orientation::Horizontal;
    const Vec2 start = level ? Anchor::left : Anchor::bottom, end = level ? Anchor::right : Anchor::top;
    // Along its length the groove is inset by half a knob, so the handle's centre can reach either
    // end without the handle leaving the rectangle. Across it, the span has no thickness of its
    // own, and margins of -4 on both sides give it 8. In a rectangle 240 long the groove is 216
    // long.
    const Margins margins =
        level ? Margins(knobSize / 2, -grooveThickness / 2) : Margins(-grooveThickness / 2, knobSize / 2);
    auto& groove = AddRect(rect, "Groove").Span(start, end, margins).Add<Image>(skin.track, skin.surface);
    // Fill and handle are children of the groove, so they are laid out against its inset length
    // and not the whole rectangle's.
    auto& fill = AddRect(groove.GetObject(), "Fill").Add<Image>(skin.track, skin.accent);
    auto& knob = AddRect(groove.GetObject(), "Handle").Sized(Vec2(knobSize)).Add<Image>(skin.knob, skin.content);

    auto& slider = rect.Add<Slider>();
    slider.orientation = orientation;
    slider.fill = fill.GetRect();
    slider.handle = knob.GetRect();
    slider.targets = {groove, fill, knob};
    slider.SetValueSilently(0);
    return slider;
}

Dropdown& MakeDropdown(LayoutRect& rect, const WidgetSkin& skin, std::vector<std::string> options) {
    auto& frame = rect.Add<Image>(skin.frame, skin.surface);
    // The margin of 14 + 20 = 34 at the right keeps the caption off the arrow, which is set 14 in
    // from that edge.
    auto& caption = AddFittedLabel(rect, {textIndent, textIndent + iconSize, 0, 0}, skin, {}, Anchor::left);
    caption.ellipsis = true;
    auto& arrow =
        AddRect(rect, "Arrow").Pin(Anchor::right, Vec2(iconSize), {-textIndent, 0}).Add<Image>(skin.arrow, skin.accent);

    auto& dropdown = rect.Add<Dropdown>();
    dropdown.targets = {frame, caption, arrow};
    dropdown.caption = caption;
    dropdown.skin = skin;
    dropdown.SetOptions(std::move(options));
    return dropdown;
}

TextField& MakeTextField(LayoutRect& rect, const WidgetSkin& skin, std::string placeholder) {
    auto& frame = rect.Add<Image>(skin.frame, skin.surface);
    auto& view = AddRect(rect, "View").Stretch({textIndent, 0});
    // The label below gets no AutoSize, unlike the placeholder, so a long text can outgrow the
    // field and has to be clipped.
    view.Add<RectClip>();
    auto& hint =
        AddLabel(AddRect(view, "Placeholder"), skin, std::move(placeholder), Anchor::left).AutoSize(smallestFont);
    // Scales the alpha instead of replacing it, so a translucent content colour stays in
    // proportion.
    hint.color.a *= faint;
    auto& label = AddLabel(AddRect(view, "Label"), skin, {}, Anchor::left);

    auto& field = rect.Add<TextField>();
    field.targets = {frame, label};
    field.label = label;
    field.placeholder = hint;
    // A child of the label, so it moves along when the label is shifted.
    field.caret =
        AddRect(label.GetObject(), "Caret").Pin(Anchor::left, {caretWidth, skin.fontSize}).Add<Image>(skin.accent);
    field.SetTextSilently({});
    return field;
}

Joystick& MakeJoystick(LayoutRect& rect, const WidgetSkin& skin) {
    rect.Add<Image>(skin.ring, skin.content.WithAlpha(faint));
    // Anchored by fractions: the handle takes the middle 40% of the base in both directions,
    // whatever the size of the rectangle.
    auto& handle = AddRect(rect, "Handle").Span(Vec2(0.3f), Vec2(0.7f));
    handle.Add<Image>(skin.knob, skin.accent);
    auto& joystick = rect.Add<Joystick>();
    joystick.handle = handle;
    return joystick;
}

ScrollView& MakeScrollView(LayoutRect& rect, const WidgetSkin& skin, Orientation orientation) {
    const bool vertical = orientation == Orientation::Vertical;
    // Docked with no length of its own; the ContentFitter supplies it along the scrolling
    // direction.
    auto& content = AddRect(rect, "Content").Dock(vertical ? Anchor::top : Anchor::left, 0);
    content.Add<ContentFitter>(vertical ? FitSides::Height : FitSides::Width);
    auto& bar = AddRect(rect, "ScrollBar").Dock(vertical ? Anchor::right : Anchor::bottom, scrollBarThickness);

    auto& view = rect.Add<ScrollView>();
    view.content = content;
    view.vertical = vertical;
    view.horizontal = !vertical;
    view.indicator = AddRect(bar, "Indicator").Add<Image>(skin.track, skin.accent.WithAlpha(faint)).Decorative();
    view.indicator->SetEnabled(false);
    return view;
}

} // namespace Engine
