/*
 * Checks where the layout puts rectangles and how text breaks, shrinks and reads its tags. A test
 * builds a small tree under the fixture's canvas, has it laid out by running frames or calling
 * Relayout, and compares world areas through Covers; some read back without either, because the
 * result must be there at once. Expected numbers are canvas units from the bottom left, on a
 * canvas of 1280 by 720 unless the test resizes the screen.
 */
#include "engine/canvas/widgets.h"
#include "support/engine_test.h"

namespace Morvale::Halcyn::Testing {
namespace {

// Compares both corners as one vector of four numbers, so the 0.01 bounds their combined error. On
// failure it tells the area that the rectangle really has.
testing::AssertionResult Covers(LayoutRect& rect, Vec2 min, Vec2 max) {
    const Rect area = rect.WorldArea();
    if (glm::distance(Vec4(area.min, area.max), Vec4(min, max)) < 0.01f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("{} covers ({}, {}) to ({}, {})", rect.GetObject().name,
                                                      area.min.x, area.min.y, area.max.x, area.max.y);
}

class CanvasLayout : public EngineTest {
protected:
    // The 20 is the font size, which the test of automatic sizes relies on as the upper limit.
    RichText& Label(std::string text, Vec2 size) {
        return AddRect(canvas, "Label").Sized(size).Add<RichText>(std::move(text), 20);
    }

    LayoutRect& canvas = AddCanvas(SceneManager::Instance().Active(), "Canvas");
};

TEST_F(CanvasLayout, TheReferenceSizeAlwaysFitsAndAnchorsFollowTheWindow) {
    auto& corner = AddRect(canvas, "Corner").Pin(Anchor::topRight, {100, 50}, {-10, -10});
    // The scale is the smaller of width/1280 and height/720: 1024 by 768 gives 0.8 and so 960
    // units of height, 2520 by 1080 gives 1.5 and 1680 of width. A window without a size must
    // still give finite units, the same as one pixel by one would.
    for (const auto& [pixels, units] : std::vector<std::pair<IVec2, Vec2>>{{{1024, 768}, {1280, 960}},
                                                                           {{2520, 1080}, {1680, 720}},
                                                                           {{3840, 2160}, {1280, 720}},
                                                                           {{0, 0}, {1280, 1280}}}) {
        runtime->SetScreenSize(pixels);
        Frames();
        EXPECT_TRUE(Covers(corner, units - Vec2(110, 60), units - Vec2(10)));
    }
}

TEST_F(CanvasLayout, ChildrenFollowAtOnceEvenThroughAPlainOrInactiveObject) {
    auto& panel = AddRect(canvas, "Panel").Pin(Anchor::bottomLeft, {200, 100});
    // The holder has no rectangle of its own and is inactive, yet what is in it must measure
    // itself against the panel.
    Object& holder = panel.GetObject().AddChild("Holder");
    holder.SetActive(false);
    auto& inset = AddRect(holder, "Inset").Stretch({1, 2, 3, 4});
    auto& band = AddRect(holder, "Band").Dock(Anchor::top, 20, 5);
    auto& side = AddRect(holder, "Side").Dock(Anchor::right, 20, 5);

    // No frame runs between this and the checks. The inset's margins are left, right, top and
    // bottom, so its right edge is 400 - 2 and its top 200 - 3; the docked bands are 20 thick, 5
    // from the edges.
    panel.SetSize({400, 200});
    EXPECT_TRUE(Covers(inset, {1, 4}, {398, 197}));
    EXPECT_TRUE(Covers(band, {5, 175}, {395, 195}));
    EXPECT_TRUE(Covers(side, {375, 5}, {395, 195}));
}

TEST_F(CanvasLayout, ADraggedIconKeepsItsSizeAndReturnsToItsSlot) {
    auto& slot = AddRect(canvas, "Slot").Pin(Anchor::center, {80, 80}, {-200, 0});
    auto& icon = AddRect(slot, "Icon");
    Object& object = icon;
    // Taken out of its slot, the icon must stay where it is with its 80 by 80, though it filled
    // the slot and now has the whole canvas for a parent.
    object.SetParent(&canvas.GetObject());
    Frames();
    EXPECT_TRUE(Covers(icon, {400, 320}, {480, 400}));

    object.SetPosition({100, 100, 0});
    // The anchored position counts from the canvas's centre: 100 - 640 and 100 - 360.
    EXPECT_EQ(icon.AnchoredPosition(), Vec2(-540, -260));
    Frames();
    EXPECT_TRUE(Covers(icon, {60, 60}, {140, 140}));

    object.SetParent(&slot.GetObject());
    object.SetLocalPosition(Vec3(0));
    Frames();
    EXPECT_TRUE(Covers(icon, {400, 320}, {480, 400}));
}

TEST_F(CanvasLayout, ARowSharesItsRoomAndFollowsOrderAndActivity) {
    auto& row = AddRect(canvas, "Row").Pin(Anchor::bottomLeft, {440, 60});
    row.Add<HorizontalLayout>(10, Margins(10));
    auto& fixed = AddRect(row, "Fixed").Sized({100, 20});
    auto& narrow = AddRect(row, "Narrow").Flex(1);
    auto& wide = AddRect(row, "Wide").Flex(2);
    auto& back = AddRect(row, "Back").IgnoreLayout();
    // Of 440 units, margins take 20, two gaps 20 and the fixed child 100, which leaves 300 to
    // share 1 to 2. The fixed child keeps its height of 20 in the middle, and the one that ignores
    // the layout takes neither room nor a gap.
    row.Relayout();
    EXPECT_TRUE(Covers(fixed, {10, 20}, {110, 40}));
    EXPECT_TRUE(Covers(narrow, {120, 10}, {220, 50}));
    EXPECT_TRUE(Covers(wide, {230, 10}, {430, 50}));
    EXPECT_TRUE(Covers(back, {0, 0}, {440, 60}));

    // An inactive child gives up its room and its gap, so the wide one gets 440 - 20 - 100 - 10 =
    // 310, now in front.
    narrow.GetObject().SetActive(false);
    wide.GetObject().SetSiblingIndex(0);
    // The layout sets x again, but the 5 units across the row remain: y runs from 25 to 45 rather
    // than 20 to 40.
    fixed.SetAnchoredPosition({0, 5});
    Frames();
    EXPECT_TRUE(Covers(wide, {10, 10}, {320, 50}));
    EXPECT_TRUE(Covers(fixed, {330, 25}, {430, 45}));
}

TEST_F(CanvasLayout, NestedFittersSettleInOnePass) {
    auto& column = AddRect(canvas, "Column").Pin(Anchor::topLeft, {150, 0});
    column.Add<VerticalLayout>(8, Margins(10));
    column.Add<ContentFitter>(FitSides::Height);
    auto& card = AddRect(column, "Card").Sized({0, 0});
    card.Add<VerticalLayout>();
    card.Add<ContentFitter>(FitSides::Height);
    auto& text = AddRect(card, "Text").Add<RichText>("some words that take several lines", 20);
    auto& grid = AddRect(column, "Grid");
    grid.Add<GridLayout>(Vec2(60, 30), Vec2(10));
    for (int cell = 0; cell < 3; ++cell)
        AddRect(grid, "Cell");

    // A single call has to pass the widths down, break the text at 130 units, and bring the
    // heights back up through the card to the column.
    column.Relayout();
    EXPECT_EQ(text.LineCount(), 3);
    EXPECT_FALSE(text.Overflows());
    // Margin, text, gap, grid, margin. Two cells of 60 and a gap of 10 fill the 130 units, so
    // three cells make two rows, 30 + 10 + 30 high, and the third cell starts the lower row at the
    // left.
    const float height = 10 + text.TextSize().y + 8 + 70 + 10;
    EXPECT_TRUE(Covers(column, {0, 720 - height}, {150, 720}));
    EXPECT_TRUE(Covers(RectOf(grid.GetObject().Child(2)), {10, 730 - height}, {70, 760 - height}));
}

TEST_F(CanvasLayout, AspectFitting) {
    using Mode = AspectFitter::Mode;
    // The ratio is width over height, here 2, on a parent of 1280 by 720. Fitting inside keeps the
    // width and covering keeps the height; the other two modes keep one side of the 100 by 100 and
    // ignore the parent.
    for (const auto& [mode, size] : std::vector<std::pair<Mode, Vec2>>{{Mode::InsideParent, {1280, 640}},
                                                                       {Mode::CoverParent, {1440, 720}},
                                                                       {Mode::HeightFromWidth, {100, 50}},
                                                                       {Mode::WidthFromHeight, {200, 100}}}) {
        auto& rect = AddRect(canvas, "Fitted").Sized({100, 100});
        rect.Add<AspectFitter>(2, mode);
        Frames();
        EXPECT_EQ(rect.Size(), size);
    }
}

TEST_F(CanvasLayout, OnlyWellFormedTagsAreObeyed) {
    auto& label = Label("", {1000, 40});
    // Good tags leave the plain text, sprites without a trace in it, and so do closing tags that
    // close nothing. An unknown colour or sprite, or a lone bracket, stays as written. Each broken
    // piece of UTF-8 becomes one replacement character, and the space after the first survives.
    for (const auto& [text, plain] : std::vector<std::pair<std::string, std::string>>{
             {"<color=#4d4d4d><s>done</s></color> rest", "done rest"},
             {"a<sprite name=\"widget_check\">b<sprite=widget_knob tint=1>", "ab"},
             {"1 < 2 > 0 <color=nope>x <sprite=missing> <", "1 < 2 > 0 <color=nope>x <sprite=missing> <"},
             {"</color></s>x<b>", "x"},
             {"caf\xc3 \xff\xe2\x82", "caf\ufffd \ufffd\ufffd"}}) {
        label.SetText(text);
        EXPECT_EQ(label.PlainText(), plain);
    }
    label.SetText("<s>name</s>");
    EXPECT_EQ(label.Literal().PlainText(), "<s>name</s>");
}

TEST_F(CanvasLayout, LinesBreakAtSpacesButNotAtNoBreakSpaces) {
    auto& label = Label("mmm mmm", {1000, 200});
    // Just wide enough for "mmm mmm" on one line, measured while the label was still 1000 wide.
    // The 2 spare units are too few for another word.
    label.GetRect().SetSize({label.TextSize().x + 2, 200});
    // An empty text has no lines, but an empty line between two others counts. The fourth text
    // breaks before the mark and again before the last word, and the fifth has no space and must
    // be broken inside the word.
    for (const auto& [text, lines] : std::vector<std::pair<std::string, int>>{
             {"", 0}, {"mmm mmm", 1}, {"a\n\nb", 3}, {"mmm mmm ! mmm mmm", 3}, {std::string(15, 'm'), 3}}) {
        label.SetText(text);
        EXPECT_EQ(label.LineCount(), lines) << text;
        EXPECT_FALSE(label.Overflows()) << text;
    }
    label.SetText("mmm mmm !");
    const float brokenAtMark = label.TextSize().x;
    // The mark now holds on to the second word and takes it to the next line, so the widest line
    // is about one word instead of two.
    label.SetText("mmm mmm\u00a0!");
    EXPECT_LT(label.TextSize().x, brokenAtMark * 0.7f);
}

TEST_F(CanvasLayout, AutomaticSizeIsTheLargestThatFitsAndReadsBackAtOnce) {
    auto& label = Label("00:01", {120, 30}).AutoSize(8);
    EXPECT_EQ(label.FittedFontSize(), 20);
    // With no space to break at, the word must shrink until it fits on one line rather than be
    // split. The size is read with no frame in between.
    label.SetText("Unbreakablewordthatislong");
    const float fitted = label.FittedFontSize();
    EXPECT_LT(fitted, 20);
    EXPECT_EQ(label.LineCount(), 1);
    EXPECT_FALSE(label.Overflows());

    // Turns the automatic size off, so that the size set next is used as it is. Half a unit more
    // than the fitted size overflows, which shows that the fit was not needlessly small.
    label.minFontSize = 0;
    label.SingleLine().fontSize = fitted + 0.5f;
    EXPECT_TRUE(label.Overflows());
    // The text is cut to the label's 120 units at the same font size; the 0.1 allows for rounding.
    label.ellipsis = true;
    EXPECT_LE(label.TextSize().x, 120.1f);
}

} // namespace
} // namespace Morvale::Halcyn::Testing
