/*
 * Builds one panel in two columns out of the canvas widgets, texts and images, each in a state
 * that makes its feature visible. BuildCanvasShowcase lays out the panel and its columns, and the
 * helpers then fill them from top to bottom in the order of their calls. They share one skin, from
 * which they take sprites and colours.
 */
#include "support/canvas_showcase.h"

#include "engine/animation/clip_player.h"
#include "engine/canvas/widgets.h"
#include "framework/prelude.h"

namespace Morvale::Halcyn::Testing {
namespace {

constexpr Color gold = Color::Hex(0xffb020);
const Vec2 rowSize{0, 40};

// The returned row lays its children out side by side, so callers add widgets to it and mark with
// Flex those that should share the free width.
LayoutRect& AddRow(Object& column, const std::string& name, float height = rowSize.y) {
    auto& row = AddRect(column, name).Sized({0, height});
    row.Add<HorizontalLayout>(12);
    return row;
}

// Relies on the column already having a vertical layout, which the caller adds first.
void AddWidgets(Object& column, const WidgetSkin& skin) {
    auto& buttons = AddRow(column, "Buttons");
    MakeButton(AddRect(buttons, "Play").Flex(), skin, "Play");
    MakeButton(AddRect(buttons, "Locked").Flex(), skin, "Locked").SetInteractable(false);
    auto& toggles = AddRow(column, "Toggles", 32);
    MakeToggle(AddRect(toggles, "Music").Flex(), skin, "Music").SetOn(true);
    MakeToggle(AddRect(toggles, "Vibration").Flex(), skin, "Vibration");
    MakeSlider(AddRect(column, "Volume").Sized({0, 28}), skin).SetValue(0.65f);
    MakeDropdown(AddRect(column, "Quality").Sized(rowSize), skin, {"Low", "Medium", "High"}).SetValue(1);
    auto& fields = AddRow(column, "Fields");
    MakeTextField(AddRect(fields, "Nickname").Flex(), skin, "Nickname");
    // Tags and an accented letter as a player might type them, to show what a text field makes of
    // markup in its own content.
    MakeTextField(AddRect(fields, "Typed").Flex(), skin).SetText("<b>Zoé</b>");

    auto& last = AddRow(column, "ListAndStick", 130);
    auto& list = MakeScrollView(AddRect(last, "List").Flex(), skin);
    list.content->Add<VerticalLayout>(6, Margins(0, 10, 0, 0));
    // Twelve entries of 30 need at least 360, far more than the row's height of 130, so there is
    // something to scroll.
    for (int rank = 1; rank <= 12; ++rank)
        MakeButton(AddRect(*list.content, "Entry").Sized({0, 30}), skin, fmt::format("Entry {}", rank));
    MakeJoystick(AddRect(last, "Stick").Sized({130, 130}), skin);
}

void AddTexts(Object& column, const WidgetSkin& skin) {
    // Hands back the new text so that each sample can be adjusted in the same statement. Left is
    // only the starting alignment, which some samples replace.
    const auto add = [&](const char* text, float size = 18) -> RichText& {
        return AddRect(column, "Text").Add<RichText>(text, size).Align(Anchor::left);
    };
    add("Long lines wrap between words, and keep their accents: déjà, cœur, « où ? », 1 250 €.", 14);
    add("<color=#ffb020>Colour</color>, <b>bold</b>, <color=#8890a0><s>struck through</s></color>");
    add("Inline <sprite=widget_knob color=#ffb020> sprites <sprite name=\"widget_check\">").Align(Anchor::center);
    add("<s>Literal</s> tags").Literal().Align(Anchor::right);
    add("Cut off with an ellipsis when the line is too long for it").SingleLine().ellipsis = true;
    // The text starts at size 40 in a rectangle only 28 high and has to come down in size to fit,
    // with 14 passed as the limit.
    add("Shrinks until all of this fits on one line", 40).SingleLine().AutoSize(14).GetRect().Sized({0, 28});

    auto& materials = AddRow(column, "Materials");
    AddRect(materials, "Outline").Add<RichText>("Outline", 32).Bold().material =
        FontMaterial::Outline(Color::Hex(0xd02060));
    AddRect(materials, "Glow").Add<RichText>("Glow", 32).Bold().material = FontMaterial::Glow(skin.accent);
    auto& turned = AddRect(materials, "Turned").Add<RichText>("Turned", 24, gold);
    // The last key repeats the first angle of 10 degrees, so the loop starts again without a jump.
    turned.GetObject().Add<ClipPlayer>(
        AnimationClip("Rock").Key("", Animated::Rotation, {{0, 10}, {1, -10}, {2, 10}}).Loop(), true);
}

void AddImages(Object& column, const WidgetSkin& skin) {
    auto& grid = AddRect(column, "Images");
    grid.Add<GridLayout>(Vec2(56), Vec2(10));
    for (const FillFrom from : {FillFrom::Left, FillFrom::Right, FillFrom::Bottom, FillFrom::Top, FillFrom::Clockwise,
                                FillFrom::Anticlockwise}) {
        // Every cell holds a whole knob in the surface colour with the filled part as a child over
        // it, so the unfilled share stays visible too.
        auto& cell = AddRect(grid, "Fill");
        cell.Add<Image>(skin.knob, skin.surface);
        AddRect(cell, "Part")
            .Add<Image>(skin.knob, skin.accent)
            .Filled(from, from == FillFrom::Anticlockwise ? 0.3f : 0.7f);
    }
    AddRect(grid, "Sliced").Add<Image>(skin.frame, gold);
    AddRect(grid, "Additive").Add<Image>(skin.ring, gold).material.additive = 1;
    auto& faded = AddRect(grid, "Faded");
    // The group is on the parent, so its 0.4 has to carry over to the button inside, background
    // and label alike.
    faded.Add<CanvasGroup>(0.4f);
    MakeButton(AddRect(faded, "Inner"), skin, "40");
    auto& clipped = AddRect(grid, "Clipped");
    clipped.Add<RectClip>();
    // The negative margin makes the disc larger than its cell, which gives the clip something to
    // cut off.
    AddRect(clipped, "Disc").Stretch(-8).Add<Image>(skin.knob, gold);
    // The fitter sits on a child because the grid sets the size of its own cells.
    auto& wide = AddRect(AddRect(grid, "Aspect"), "Wide");
    wide.Add<AspectFitter>(2);
    wide.Add<Image>(skin.accent);
    AddRect(grid, "Plain").Add<Image>(gold);
}

} // namespace

// The sprites are matched by position, so their order has to follow that of WidgetSkin. Colours
// such as accent and surface are left as the skin has them.
WidgetSkin PlainSkin() {
    return {Sprite("widget_frame"), Sprite("widget_track"), Sprite("widget_knob"),
            Sprite("widget_ring"),  Sprite("widget_check"), Sprite("widget_arrow")};
}

void BuildCanvasShowcase(Scene& scene) {
    const WidgetSkin skin = PlainSkin();
    // The width is fixed at 820, and the height of 0 is replaced by the content fitter. With
    // margins of 24, a left column of 356 and a gap of 28, the flexible right column gets 388.
    auto& panel = AddRect(AddCanvas(scene, "Showcase"), "Panel").Pin(Anchor::topLeft, {820, 0}, {24, -24});
    panel.Add<Image>(skin.frame, Color::Hex(0x141b2b, 0.9f)).borderScale = 2;
    panel.Add<HorizontalLayout>(28, Margins(24));
    panel.Add<ContentFitter>(FitSides::Height);

    auto& left = AddRect(panel, "Widgets").Sized({356, 0});
    left.Add<VerticalLayout>(12);
    AddWidgets(left, skin);
    auto& right = AddRect(panel, "Graphics").Flex();
    right.Add<VerticalLayout>(8);
    AddTexts(right, skin);
    AddImages(right, skin);
}

} // namespace Morvale::Halcyn::Testing
