/*
 * Assembles a floating panel from sprite pieces and hands the references to the panel's
 * components. The pieces of every title and bottom style are created up front, and each bar gets a
 * list of styles that says which images, sprites or row belong to which style. One click
 * aggregator on the frame's root serves all the buttons, so it has to exist before the bars that
 * bind to it. Within a bar, later objects lie over earlier ones, which makes the order of creation
 * matter.
 */
#include "scenes/theme/frame.h"

#include "scenes/theme/buttons.h"
#include "scenes/theme/labels.h"
#include "ui/panels/halcyn_fp_bars.h"
#include "ui/panels/halcyn_fp_event_handler.h"
#include "ui/widgets/button_feedback.h"
#include "ui/widgets/fitters.h"

namespace Morvale::Halcyn::Scenes::Theme {

namespace {

using namespace UI;
using TitleStyle = HalcynFloatingPanel::TitleBarStyle;
using BottomStyle = HalcynFloatingPanel::BottomBarStyle;
using ClickMethod = void (HalcynFPEventAggregator::*)();

// An empty name gives an empty sprite, which the title styles use for a piece they leave out.
// Otherwise "top_left" becomes "frame_top_left".
Sprite PieceSprite(std::string_view name) {
    return name.empty() ? Sprite() : Sprite(fmt::format("frame_{}", name));
}

// All pieces share one object name, so they can be told apart only through the references that the
// callers store.
LayoutRect& Piece(Object& bar, std::string_view sprite = {}) {
    auto& piece = AddRect(bar, "Piece");
    piece.Add<Image>(PieceSprite(sprite));
    return piece;
}

// Call it only once the piece has been assigned from `Piece`, which is what puts the image on it.
Image& ImageOf(const FramePiece& piece) {
    return piece->GetObject().Get<Image>();
}

// Both anchors are on the vertical centre line, so the label gets the bar's full height but no
// width from them.
RichText& BarLabel(Object& bar, std::string name, const TextStyle& style) {
    auto& label = Text(bar, std::move(name), {}, style);
    label.GetRect().Span(Anchor::bottom, Anchor::top);
    return label;
}

// The method pointer decides which click the button reports, so one handler type serves close,
// main and second buttons alike.
HalcynFPEventHandler& BarButton(LayoutRect& rect, std::string_view shape, HalcynFPEventAggregator& clicks,
                                ClickMethod method) {
    auto& handler = rect.Add<HalcynFPEventHandler>();
    handler.Bind(clicks, method);
    AddFeedback(rect, shape);
    return handler;
}

void AddCloseButton(HalcynFPTitleBar& bar, HalcynFPEventAggregator& clicks) {
    constexpr float size = 38, crossSize = 18;
    auto& rect = AddRect(bar.GetObject(), "Close").Pin(Anchor::right, Vec2(size), {-Space::s - 2, 0});
    const ButtonAspects aspects = AspectsIn();
    // The backing keeps its look in both states; only the background, listed in `buttonImages`,
    // swaps sprites.
    Plate(rect, "Backing", Shape::solid, Palette::ink);
    auto& background = Plate(rect, "Background", Shape::button, aspects.normal.color);
    bar.eventHandler = BarButton(rect, Shape::solid, clicks, &HalcynFPEventAggregator::OnClickClose);
    // The three lists run in parallel: entry i of the normal and pressed sprites belongs to image
    // i, so they must stay equally long.
    bar.eventHandler->buttonImages = {background};
    bar.eventHandler->normalSprites = {aspects.normal.sprite};
    bar.eventHandler->pressedSprites = {aspects.pressed.sprite};
    Icon(rect, "close", crossSize);
}

void AddTitleStyles(HalcynFPTitleBar& bar) {
    // `filler` is used twice, at the left and at the right of the title. An empty
    // `withCloseButton` means that the look has no such version.
    struct Look {
        TitleStyle style;
        std::optional<TitleStyle> withCloseButton;
        std::string_view left, right, filler, capLeft, center, capRight;
    };
    // The first look has no title, so its caps and fillers are empty and the centre piece alone
    // draws the top edge. The last uses the plain band for everything between its ends.
    constexpr Look looks[]{
        {TitleStyle::style0, TitleStyle::style0withCloseButton, "top_left", "top_right", "", "", "top", ""},
        {TitleStyle::style1, TitleStyle::style1withCloseButton, "band_left", "band_right", "band", "tab_left", "tab",
         "tab_right"},
        {TitleStyle::style2, TitleStyle::style2withCloseButton, "top_left_low", "top_right_low", "top_low",
         "plate_left", "plate", "plate_right"},
        {TitleStyle::style3, {}, "band_left", "band_right", "band", "band", "band", "band"},
    };
    for (const Look& look : looks) {
        // These entries refer to the images of pieces that exist already, so `AddTitleBar` must
        // assign all seven before it calls this function.
        const std::vector<HalcynFPElementStyle> elements{{ImageOf(bar.leftMost), PieceSprite(look.left)},
                                                         {ImageOf(bar.rightMost), PieceSprite(look.right)},
                                                         {ImageOf(bar.middleTopLeft), PieceSprite(look.filler)},
                                                         {ImageOf(bar.middleTopRight), PieceSprite(look.filler)},
                                                         {ImageOf(bar.titleBarLeft), PieceSprite(look.capLeft)},
                                                         {ImageOf(bar.titleBarCenter), PieceSprite(look.center)},
                                                         {ImageOf(bar.titleBarRight), PieceSprite(look.capRight)}};
        const bool hasTitle = look.style != TitleStyle::style0;
        const int cellCount = hasTitle ? 4 : 2;
        bar.styles.push_back({look.style, elements, hasTitle, false, cellCount});
        // Both versions share elements and cell count and differ in the style and the close flag.
        // Three of the four looks have a second version, so the list ends up with seven entries.
        if (look.withCloseButton)
            bar.styles.push_back({*look.withCloseButton, elements, hasTitle, true, cellCount});
    }
}

void AddTitleBar(HalcynFloatingPanel& frame, HalcynFPEventAggregator& clicks) {
    auto& rect = AddRect(frame.GetObject(), "TitleBar");
    auto& bar = rect.Add<HalcynFPTitleBar>();
    // Pointers let the loop write to the bar's own fields.
    for (FramePiece* piece : {&bar.leftMost, &bar.rightMost, &bar.middleTopLeft, &bar.middleTopRight, &bar.titleBarLeft,
                              &bar.titleBarCenter, &bar.titleBarRight})
        *piece = Piece(rect);
    AddTitleStyles(bar);
    // Added after the pieces, so that the button lies above them.
    AddCloseButton(bar, clicks);

    frame.titleBar = bar;
    frame.titleProperties.text = BarLabel(rect, "Title", Type::title);
    frame.titleProperties.minWidth = 150;
}

// These sprites are set once, as this bar is given no styles to switch between.
void AddMiddleBar(HalcynFloatingPanel& frame) {
    auto& rect = AddRect(frame.GetObject(), "MiddleBar");
    auto& bar = rect.Add<HalcynFPMiddleBar>();
    bar.left = Piece(rect, "left");
    bar.right = Piece(rect, "right");
    bar.center = Piece(rect, "fill");
    frame.middleBar = bar;
}

/// Builds the buttons of the bottom row, each of three pieces under a rectangle that takes the pointer.
struct BottomButtons {
    HalcynFPEventAggregator& clicks;

    // References to the fields of the bar and the frame that one button fills, so `Add` writes
    // straight into them. They are needed only during the call.
    struct Slots {
        FramePiece &left, &center, &right, &area;
        Ref<HalcynFPEventHandler>& handler;
        HalcynFloatingPanel::TextProperties& label;
    };

    /// The first button of a row is the main one.
    void Add(Object& row, const std::string& name, bool first, const Slots& slots) const {
        const std::string look = first ? "button_main" : "button_plain";
        // The pairs hold references, so assigning to `piece` below changes the caller's field even
        // though the array is const. For the main button the names are "button_main_left",
        // "button_main" and "button_main_right".
        const std::pair<FramePiece&, std::string> pieces[]{
            {slots.left, "_left"}, {slots.center, ""}, {slots.right, "_right"}};
        for (const auto& [piece, end] : pieces)
            piece = Piece(row, look + end);

        // Created after the three pieces, so that it lies over them and receives the pointer for
        // the whole button.
        slots.area = AddRect(row, name);
        slots.handler =
            BarButton(*slots.area, "frame_button_shape", clicks,
                      first ? &HalcynFPEventAggregator::OnClickButton1 : &HalcynFPEventAggregator::OnClickButton2);
        // A second pass, because the handler exists only once the area does. It fills the three
        // lists in the same order, which keeps each image beside its own sprites.
        for (const auto& [piece, end] : pieces) {
            slots.handler->buttonImages.push_back(ImageOf(piece));
            slots.handler->normalSprites.push_back(PieceSprite(look + end));
            // The state comes before the end: "button_main_pressed_left", not
            // "button_main_left_pressed".
            slots.handler->pressedSprites.push_back(PieceSprite(look + "_pressed" + end));
        }
        slots.label.text = BarLabel(row, name + "Label", Type::button.In(first ? Palette::ink : Palette::text));
        slots.label.minWidth = 124;
    }
};

// The row covers the lower half of the bottom bar; "Sides" in `AddBottomBar` covers the upper
// half. All variants occupy this same place, each under its own row object, and are listed in the
// order in which they are added.
Object& AddVariant(HalcynFPBottomBar& bar, std::string name) {
    Object& row = AddRect(bar.GetObject(), std::move(name)).Span(Anchor::bottomLeft, Anchor::right);
    bar.barVariants.push_back(row);
    return row;
}

void AddPlainBottoms(HalcynFPBottomBar& bar) {
    Object& row = AddVariant(bar, "NoButtons");
    bar.noButtonsBottomLeft = Piece(row, "bottom_left");
    bar.noButtonsBottomRight = Piece(row, "bottom_right");
    bar.noButtonsBottom = Piece(row, "bottom");
    auto& glow = Plate(row, "Glow", {}, Palette::accent);
    glow.GetRect().Dock(Anchor::bottom, Space::xs - 1, {Space::xl, 0});
    // Both styles use the same row and pieces and differ only in the glow's sprite, which is empty
    // for one and a streak for the other.
    bar.styles.push_back({BottomStyle::none, {{glow, {}}}, row, 0, 2});
    bar.styles.push_back({BottomStyle::overlay, {{glow, Sprite(Shape::streak)}}, row, 0, 2});
}

void AddOneButtonBottom(HalcynFloatingPanel& frame, HalcynFPBottomBar& bar, const BottomButtons& buttons) {
    Object& row = AddVariant(bar, "OneButton");
    bar.oneButtonBottomLeft = Piece(row, "bottom_left_low");
    bar.oneButtonBottomRight = Piece(row, "bottom_right_low");
    bar.oneButtonMiddleLeft = Piece(row, "bottom_low");
    bar.oneButtonMiddleRight = Piece(row, "bottom_low");
    buttons.Add(row, "OK", true,
                {bar.oneButtonButtonLeft, bar.oneButtonButtonCenter, bar.oneButtonButtonRight, bar.singleButton,
                 bar.singleButtonHandler, frame.singleButtonProperties});
    // The element list is empty because the pieces keep the sprites they were created with. The 1
    // is the number of buttons in the row, as 0 and 2 are for the other variants.
    bar.styles.push_back({BottomStyle::_1button, {}, row, 1, 4});
}

void AddTwoButtonsBottom(HalcynFloatingPanel& frame, HalcynFPBottomBar& bar, const BottomButtons& buttons) {
    Object& row = AddVariant(bar, "TwoButtons");
    bar.twoButtonsBottomLeft = Piece(row, "bottom_left_low");
    bar.twoButtonsBottomRight = Piece(row, "bottom_right_low");
    for (FramePiece* filler : {&bar.twoButtonsMiddleLeft, &bar.twoButtonsInBetween, &bar.twoButtonsMiddleRight})
        *filler = Piece(row, "bottom_low");
    // "Yes" is added as the first button, so it gets the main look and reports `OnClickButton1`,
    // just as "OK" does. "No" reports `OnClickButton2`.
    buttons.Add(row, "Yes", true,
                {bar.twoButtonsLeftButtonLeft, bar.twoButtonsLeftButtonCenter, bar.twoButtonsLeftButtonRight,
                 bar.button1, bar.button1Handler, frame.leftButtontitleProperties});
    buttons.Add(row, "No", false,
                {bar.twoButtonsRightButtonLeft, bar.twoButtonsRightButtonCenter, bar.twoButtonsRightButtonRight,
                 bar.button2, bar.button2Handler, frame.rightButtontitleProperties});
    bar.styles.push_back({BottomStyle::_2buttons, {}, row, 2, 6});
}

void AddBottomBar(HalcynFloatingPanel& frame, HalcynFPEventAggregator& clicks) {
    auto& rect = AddRect(frame.GetObject(), "BottomBar");
    auto& bar = rect.Add<HalcynFPBottomBar>();
    // Holds the part of the sides above the button row, which every bottom style shares.
    auto& upperRow = AddRect(rect, "Sides").Span(Anchor::left, Anchor::topRight);
    bar.middleLeft = Piece(upperRow, "left");
    bar.middleRight = Piece(upperRow, "right");
    bar.middleCenter = Piece(upperRow, "fill");
    AddPlainBottoms(bar);
    AddOneButtonBottom(frame, bar, {clicks});
    AddTwoButtonsBottom(frame, bar, {clicks});
    frame.bottomBar = bar;
}

/// The canvas is drawn smaller on a narrow screen, which slightly larger letters make up for.
void FitFontsToScreen(HalcynFloatingPanel& frame) {
    constexpr float titleScale = 1.27f, narrowGain = 1.08f;
    auto& fitter = frame.GetObject().Add<HalcynFPFontSizeFitter>();
    fitter.panel = frame;
    // Titles are scaled by 1.27 * 1.08, about 1.37, on a narrow screen and by 1.27 on a wide one;
    // button labels by 1.08 and 1.
    fitter.titleFontSizeByRatio = ByScreenShape(titleScale * narrowGain, titleScale);
    fitter.buttonFontSizeByRatio = ByScreenShape(narrowGain, 1);
}

} // namespace

Curve ByScreenShape(float narrow, float wide) {
    // Between the two shapes the value is interpolated. At 16:10, a ratio of 1.6, it is 60% of the
    // way to `wide`: 1.08 and 1 give 1.032.
    return Curve::Linear(4.0f / 3, narrow, 16.0f / 9, wide);
}

HalcynFloatingPanel& Frame(Object& parent) {
    // Kept out of the parent's layout, so a parent that is a row or column does not give the frame
    // a slot among its content.
    auto& rect = AddRect(parent, "Frame").IgnoreLayout();
    auto& frame = rect.Add<HalcynFloatingPanel>();
    frame.unitSize = frameUnit;
    frame.resizeMode = HalcynFloatingPanel::ResizeMode::capUnitSize;
    auto& clicks = rect.Add<HalcynFPEventAggregator>();
    clicks.halcynPanel = frame;
    // The middle goes first, so the title and bottom bars come after it in the frame.
    AddMiddleBar(frame);
    AddTitleBar(frame, clicks);
    AddBottomBar(frame, clicks);
    FitFontsToScreen(frame);
    return frame;
}

} // namespace Morvale::Halcyn::Scenes::Theme
