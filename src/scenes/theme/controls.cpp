/*
 * Builds the form controls and lists of the panels, so that they share one look. Most are engine
 * widgets made on a field of standard size with either `Skin` or its outlined variant; the switch
 * and the selector are assembled here piece by piece, reusing the themed buttons. Each function
 * returns the finished widget, and the caller gives it its values and listeners.
 */
#include "scenes/theme/controls.h"

#include "scenes/theme/buttons.h"
#include "scenes/theme/labels.h"

namespace Morvale::Halcyn::Scenes::Theme {

namespace {

constexpr TextStyle choiceStyle = Type::button.Sized(17);
// Room for the bar at a list's right side. Its `right` value also serves as the width of the drag
// area and as the bottom margin of horizontal lists.
constexpr Margins scrollBarRoom{0, Space::s + Space::xs, 0, 0};

LayoutRect& Field(Object& parent, std::string name) {
    return AddRect(parent, std::move(name)).Sized(Size::field);
}

/// For the widgets whose frame is the outlined shape.
WidgetSkin FramedSkin() {
    // Starts from the common skin and replaces just the frame and its colour, so a change in
    // `Skin` reaches both.
    WidgetSkin skin = Skin();
    skin.frame = Sprite(Shape::button);
    skin.surface = Palette::steel;
    return skin;
}

void Localize(RichText& text, std::string key) {
    text.GetObject().Add<LocalizedText>(std::move(key));
}

/// Lets the pointer drag the list by its bar. The list's own indicator stands in for the slider's handle.
void AddScrollGrip(ScrollView& list) {
    // The grip fills the whole room kept for the bar, which makes it easier to catch than the thin
    // indicator.
    auto& grip = AddRect(list.GetObject(), "ScrollGrip").Dock(Anchor::right, scrollBarRoom.right);
    auto& slider = grip.Add<Engine::Slider>();
    slider.orientation = Orientation::Vertical;
    slider.handle = AddRect(grip, "Handle");
    // Set without notifying, and before the slider is coupled to the list, so that building it
    // does not scroll anything.
    slider.SetValueSilently(1);
    auto& coupling = grip.Add<UI::SliderScrollBar>();
    coupling.scrollRect = list;
    coupling.slider = slider;
}

} // namespace

WidgetSkin Skin() {
    return {.frame = Sprite(Shape::solid),
            .track = Sprite(Shape::chip),
            .knob = Sprite(Shape::disc),
            .ring = Sprite(Shape::ring),
            .check = IconSprite("check"),
            .arrow = IconSprite("arrow_down"),
            .surface = Palette::line,
            .list = Palette::surface,
            .accent = Palette::accent,
            .content = Palette::text,
            .fontSize = Type::body.size};
}

LayoutRect& SettingRow(Object& parent, std::string key, std::string_view icon) {
    // The key is still needed for the label, so it is copied into the row's name here and moved
    // only below. "SOUND" gives "SOUND_Row".
    auto& row = Row(parent, key + "_Row", Space::s + Space::xs, Anchor::left).Sized({0, Size::control});
    if (!icon.empty())
        Icon(row, icon, Size::icon - Space::xs, Palette::steel);
    // The label takes the spare width, which pushes a control added afterwards to the end of the
    // row.
    Label(row, std::move(key), Type::body.Left()).GetRect().Flex();
    return row;
}

Engine::Slider& Slider(Object& parent, std::string name) {
    WidgetSkin skin = Skin();
    skin.knob = Sprite("shape_knob");
    auto& slider = MakeSlider(Field(parent, std::move(name)), skin);
    // This knob is a sprite with dimensions of its own, so the handle is resized to match it.
    slider.handle->SetSizeDelta(skin.knob.Size());
    return slider;
}

UI::UI_ToggleSwitch& Switch(Object& parent, std::string name, std::string leftKey, std::string rightKey) {
    auto& root = Field(parent, std::move(name));
    auto& toggle = root.Add<UI::UI_ToggleSwitch>();
    Plate(root, "Well", Shape::well);

    // Half of the well less a margin at the outer edges: a field of 300 by 48 with a margin of 4
    // gives 146 by 40.
    const Vec2 half(Size::field.x / 2 - Space::xs, Size::field.y - 2 * Space::xs);
    toggle.toggleIndicator = Plate(root, "Indicator", Shape::button, Palette::accent).GetRect().Sized(half);
    toggle.leftText = Label(root, std::move(leftKey), choiceStyle);
    toggle.rightText = Label(root, std::move(rightKey), choiceStyle);
    const Vec2 labelSize = half - Vec2(Space::s + Space::xs, 0);
    // The labels' rectangles double as the two positions of the indicator. Their centres lie half
    // an indicator to either side of the middle, so the two places meet there without overlapping.
    toggle.leftPosition = toggle.leftText->GetRect().Pin(Anchor::center, labelSize, {-half.x / 2, 0});
    toggle.rightPosition = toggle.rightText->GetRect().Pin(Anchor::center, labelSize, {half.x / 2, 0});
    toggle.selectedTextStyle = {{}, Palette::text};
    toggle.notSelectedTextStyle = {{}, Palette::disabled.Brightened(1.25f)};

    toggle.switchButton = Pressable(root).OnClick(toggle, [&toggle] { toggle.Toggle(); });
    // Press tints go to the moving indicator and not to the well. The white disabled tint below
    // leaves its colour unchanged.
    toggle.switchButton->targets = {toggle.toggleIndicator->GetObject().Get<Image>()};
    toggle.switchButton->tints.disabled = Colors::white;
    // Comes last, as it relies on the positions, texts and styles assigned above.
    toggle.Init(false);
    return toggle;
}

UI::UI_HorizontalSelector& Selector(Object& parent, std::string name) {
    auto& root = Field(parent, std::move(name));
    auto& selector = root.Add<UI::UI_HorizontalSelector>();
    Plate(root, "Well", Shape::well);
    selector.displayText = Text(root, "Choice", {}, Type::body.Wrapped(false));
    // Keeps the text clear of an arrow at both ends.
    selector.displayText->GetRect().Stretch({Size::control + Space::xs, 0});

    const auto addArrow = [&](std::string arrowName, std::string_view icon, Vec2 side, auto step) {
        const float size = Size::control - 2 * Space::xs;
        auto& arrow = IconButton(root, std::move(arrowName), icon, size).OnClick(selector, step);
        // The difference from the centre is 0.5 at the left and -0.5 at the right, so each arrow
        // moves inwards by one `Space::xs`, the same gap that its size leaves above and below.
        arrow.GetRect().Pin(side, Vec2(size), 2 * Space::xs * (Anchor::center - side));
    };
    addArrow("Previous", "arrow_left", Anchor::left, &UI::UI_HorizontalSelector::OnClickPrevious);
    addArrow("Next", "arrow_right", Anchor::right, &UI::UI_HorizontalSelector::OnClickNext);
    return selector;
}

Engine::TextField& TextField(Object& parent, std::string name, std::string placeholderKey) {
    auto& field = MakeTextField(Field(parent, std::move(name)), FramedSkin());
    Localize(*field.placeholder, std::move(placeholderKey));
    return field;
}

Toggle& Checkbox(Object& parent, std::string name, std::string key) {
    auto& toggle = MakeToggle(Field(parent, std::move(name)), FramedSkin());
    // The label is searched for among inactive children too, so it is found even if the toggle is
    // built hidden.
    Localize(*toggle.GetObject().FindInChildren<RichText>(Search::IncludeInactive), std::move(key));
    return toggle;
}

Engine::Dropdown& Dropdown(Object& parent, std::string name, std::vector<std::string> options) {
    auto& dropdown = MakeDropdown(Field(parent, std::move(name)), FramedSkin(), std::move(options));
    // The closed field was made with the outlined skin; the skin stored for later use is the
    // common one.
    dropdown.skin = Skin();
    return dropdown;
}

Bar ProgressBar(Object& parent, std::string name, Color color, int segments, float height) {
    constexpr float notchWidth = 3;
    auto& root = AddRect(parent, std::move(name)).Sized({0, height});
    auto& track = Plate(root, "Track", Shape::chip, Palette::line.WithAlpha(0.7f));
    auto& fill = Plate(root, "Fill", Shape::chip, color).Filled(FillFrom::Left, 0);
    // Draws the inner borders only: 4 segments give notches at 0.25, 0.5 and 0.75, and 1 segment
    // or fewer gives none. They come after the fill and so lie over it.
    for (int step = 1; step < segments; ++step) {
        const float at = static_cast<float>(step) / static_cast<float>(segments);
        Plate(root, "Notch", {}, Palette::ink).GetRect().Span({at, 0}, {at, 1}, {-notchWidth / 2, 0});
    }
    return {root, track, fill};
}

ScrollView& ScrollList(Object& parent, std::string name, Orientation orientation, float spacing) {
    auto& view = MakeScrollView(AddRect(parent, std::move(name)).Flex(), Skin(), orientation);
    // The bar's room is kept at the right of a vertical list and at the bottom of a horizontal
    // one.
    if (orientation == Orientation::Vertical)
        view.content->Add<VerticalLayout>(spacing, scrollBarRoom);
    else
        view.content->Add<HorizontalLayout>(spacing, Margins(0, 0, 0, scrollBarRoom.right), Anchor::left);
    return view;
}

UI::DynamicScrollRect& RecyclingList(Object& parent, std::string name) {
    auto& root = AddRect(parent, std::move(name)).Flex();
    auto& list = root.Add<UI::DynamicScrollRect>();
    // Starts with no height, unlike the lists above, whose content is sized by a layout; here the
    // list itself places its items.
    list.content = AddRect(root, "Content").Dock(Anchor::top, 0);
    list.spacing = Vec2(Space::xs);
    list.padding = scrollBarRoom;
    auto& bar = AddRect(root, "ScrollBar").Dock(Anchor::right, Space::xs);
    list.indicator = Plate(bar, "Indicator", Shape::chip, Palette::accent.WithAlpha(0.45f));
    // Hidden until the list has something to indicate.
    list.indicator->SetEnabled(false);
    // Needs the list complete, and lies over the thin bar so that it receives the pointer.
    AddScrollGrip(list);
    return list;
}

} // namespace Morvale::Halcyn::Scenes::Theme
