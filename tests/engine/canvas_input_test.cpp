/*
 * Plays a user at the canvas: pointer, wheel, key and text events are posted to Input, frames are
 * run so that they are handled, and then what the widgets heard or hold is compared. The
 * CanvasInput fixture gives a test a canvas with a plain skin, and places are given in canvas
 * units from the bottom left corner. Listener writes down the pointer calls it gets, so a test
 * checks their order as one string. The last test goes through the script commands of GameTest
 * instead, and checks which buttons a scripted click finds or refuses.
 */
#include "engine/canvas/inspection.h"
#include "engine/canvas/widgets.h"
#include "engine/input/input.h"
#include "support/canvas_showcase.h"
#include "support/engine_test.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace Morvale::Halcyn::Testing {
namespace {

using enum Platform::PointerEvent::Kind;
using testing::ElementsAre;
constexpr int mouse = Platform::mousePointer;

// Each call appends one word and a space, so an expected string such as "enter down " ends in a
// space, and a missing, extra or misplaced call changes it.
struct Listener : Component, PressHandler {
    void OnPointerEnter(const Pointer&) override { heard += "enter "; }
    void OnPointerExit(const Pointer&) override { heard += "exit "; }
    void OnPointerDown(const Pointer&) override { heard += "down "; }
    void OnPointerUp(const Pointer&) override { heard += "up "; }
    void OnPointerClick(const Pointer&) override { heard += "click "; }
    // Empties the record as it returns it, so that the next expectation sees just the calls made
    // since this one.
    std::string Take() { return std::exchange(heard, {}); }

    std::string heard;
};

class CanvasInput : public EngineTest {
protected:
    // Canvas units become fractions of the screen, with y turned over because the event counts
    // from the top: on a canvas 720 high, y = 50 is posted as 1 - 50/720, about 0.93. Frames are
    // run after each event, so two calls of Point are never handled together.
    void Point(Platform::PointerEvent::Kind kind, Vec2 at, int id = 0) {
        const Vec2 fraction = at / Canvas::ScreenSize();
        Input::Post(Platform::PointerEvent{kind, id, fraction.x, 1 - fraction.y});
        Frames();
    }
    void Tap(Vec2 at = {50, 50}) {
        Point(Down, at);
        Point(Up, at);
    }
    // Goes through Inspection to find a point where a click would land on the first match. An
    // object that is not there, or has no such point, fails here instead of tapping somewhere
    // else.
    void Tap(std::string_view path) { Tap(Inspection::ClickPoint(*Inspection::Find(path).at(0)).value()); }
    // Posts all the keys before any frame runs, so they have to be handled in the order given. No
    // key is released.
    void Press(std::initializer_list<Key> keys) {
        for (const Key key : keys)
            Input::Post(Platform::KeyEvent{key, true});
        Frames();
    }
    void Type(std::string text) {
        Input::Post(Platform::TextEvent{std::move(text)});
        Frames();
    }
    LayoutRect& Box(Vec2 size = {100, 100}, Vec2 corner = {0, 0}) {
        return AddRect(canvas, "Box").Pin(Anchor::bottomLeft, size, corner);
    }
    /// 200 units high, over 1000 of content.
    ScrollView& List() {
        auto& list = MakeScrollView(Box({200, 200}), skin);
        list.content->Add<VerticalLayout>();
        for (int row = 0; row < 10; ++row)
            AddRect(*list.content, "Row").Sized({0, 100}).Add<Listener>();
        // The content has to be laid out before a test presses a row or scrolls.
        Frames();
        return list;
    }

    // Initialised after the EngineTest base and before any test body, so the base's constructor
    // must already have left an active scene.
    LayoutRect& canvas = AddCanvas(SceneManager::Instance().Active(), "Canvas");
    WidgetSkin skin = PlainSkin();
};

TEST_F(CanvasInput, AFingerAndTheMouseClickOnlyWhenReleasedInside) {
    auto& box = Box();
    auto& listener = box.Add<Listener>();
    // The icon fills the box and lies above it, so the press lands on a child without a handler
    // and has to reach the listener on its parent.
    AddRect(box, "Icon").Add<Image>();
    Tap();
    // A finger that lifts is no longer anywhere, hence the exit at the end. The mouse below gets
    // none after its click, as it still hovers over the box.
    EXPECT_EQ(listener.Take(), "enter down up click exit ");

    Point(Down, {50, 50});
    Point(Up, {150, 50});
    EXPECT_EQ(listener.Take(), "enter down exit up ");

    for (const auto& [kind, x] : {std::pair{Move, 50}, {Down, 50}, {Move, 150}, {Move, 60}, {Up, 60}})
        Point(kind, Vec2(x, 50), mouse);
    EXPECT_EQ(listener.Take(), "enter down exit enter up click ");
    // The box moves away from under a mouse that stands still: the exit must come from the new
    // layout, without a pointer event.
    box.SetAnchoredPosition({500, 0});
    Frames();
    EXPECT_EQ(listener.Take(), "exit ");
}

TEST_F(CanvasInput, FingersHoldSeparateObjectsAndCannotStealAPress) {
    auto &left = Box().Add<Listener>(), &right = Box({100, 100}, {200, 0}).Add<Listener>();
    Point(Down, {50, 50}, 0);
    Point(Down, {250, 50}, 1);
    // The left box is already held by finger 0, so finger 2 neither presses nor releases it.
    // Finger 0 stays down to the end, which is why the left box hears no up.
    Point(Down, {60, 60}, 2);
    Point(Up, {60, 60}, 2);
    Point(Up, {250, 50}, 1);
    EXPECT_EQ(left.Take(), "enter down ");
    EXPECT_EQ(right.Take(), "enter down up click exit ");
}

TEST_F(CanvasInput, APressThatIsCalledOffIsReleasedWithoutAClick) {
    auto& listener = Box().Add<Listener>();
    // Called with true to interrupt and with false to undo it. Pausing must release the press at
    // once, as no frame is run for it, while switching the object off is followed by frames.
    const std::function<void(bool)> interruptions[]{[&](bool on) { runtime->SetPaused(on); },
                                                    [&](bool on) { listener.GetObject().SetActive(!on), Frames(); }};
    for (const auto& interrupt : interruptions) {
        Point(Down, {50, 50});
        interrupt(true);
        EXPECT_EQ(listener.Take(), "enter down exit up ");
        interrupt(false);
        Point(Up, {50, 50});
        // Hovering may begin again after the interruption, so enter and exit are allowed here. The
        // late release must not complete a press that was already called off.
        EXPECT_THAT(listener.Take(), testing::Not(testing::ContainsRegex("up|click")));
    }
    Point(Down, {50, 50});
    // Destroys the object while a finger still holds it. Nothing is expected of the events after
    // that except that they do not reach through to the dead listener, whose reference must not be
    // used from here on.
    listener.GetObject().Destroy();
    Point(Move, {60, 50});
    Point(Up, {60, 50});
}

TEST_F(CanvasInput, WhatStopsThePointer) {
    struct Case {
        const char* name;
        bool reached;
        std::function<void(LayoutRect& target, LayoutRect& cover)> arrange;
    };
    // The cover is added after the target and so lies above it. Most cases change the cover to see
    // whether it takes the tap, the last three change the target itself.
    const Case cases[]{
        {"an image", false, [](auto&, LayoutRect& cover) { cover.Add<Image>(); }},
        {"a blocker", false, [](auto&, LayoutRect& cover) { cover.Add<PointerBlocker>(); }},
        {"a text", true, [](auto&, LayoutRect& cover) { cover.Add<RichText>("x"); }},
        {"a clear image", true, [](auto&, LayoutRect& cover) { cover.Add<Image>(Colors::clear); }},
        {"a faded group", true, [](auto&, LayoutRect& cover) { cover.Add<Image>(), cover.Add<CanvasGroup>(0); }},
        {"a lower canvas", true, [](auto&, LayoutRect& cover) { cover.Add<Image>(), cover.Add<Canvas>(-1); }},
        {"a clipped image", true,
         [](auto&, LayoutRect& cover) {
             // Margins of -2000 carry the image 2000 units past each side of the 4 by 4 clip, so
             // it would take the tap if the clip did not limit presses as well as drawing.
             cover.Sized({4, 4}).Add<RectClip>(), AddRect(cover, "Big").Stretch(-2000).Add<Image>();
         }},
        {"its own group", false, [](LayoutRect& target, auto&) { target.Add<CanvasGroup>().interactable = false; }},
        {"turned away", false,
         [](LayoutRect& target, auto&) {
             // The turn is about z, in the plane of the canvas: the box swings round its pinned
             // corner, away from the tapped point.
             target.GetObject().Rotate({0, 0, 90});
         }},
        {"scaled to nothing", false, [](LayoutRect& target, auto&) { target.GetObject().SetLocalScale(Vec3(0)); }},
    };
    for (const auto& [name, reached, arrange] : cases) {
        auto &target = Box(), &cover = Box();
        cover.Stretch();
        auto& listener = target.Add<Listener>();
        arrange(target, cover);
        Tap();
        EXPECT_EQ(!listener.Take().empty(), reached) << name;
        // Both go before the next case, or an old cover would lie in the way of the new target.
        target.GetObject().Destroy();
        cover.GetObject().Destroy();
        Frames();
    }
}

TEST_F(CanvasInput, APanelIsReachableWhereverAPressWouldLandOnIt) {
    auto& panel = Box({200, 100});
    AddRect(panel, "Picture").Stretch().Add<Image>();
    // Without a graphic the cover stops nothing. With its image it hides the left 100 of 200
    // units, and once widened all of them.
    auto& cover = Box({100, 100});
    Frames();
    EXPECT_TRUE(Inspection::Reachable(panel.GetObject())) << "half of it is uncovered";
    cover.Add<Image>();
    EXPECT_TRUE(Inspection::Reachable(panel.GetObject())) << "half of it is still uncovered";
    cover.Pin(Anchor::bottomLeft, {200, 100});
    Frames();
    EXPECT_FALSE(Inspection::Reachable(panel.GetObject()));
    cover.GetObject().SetActive(false);
    EXPECT_TRUE(Inspection::Reachable(panel.GetObject()));
    panel.GetObject().SetActive(false);
    EXPECT_FALSE(Inspection::Reachable(panel.GetObject()));
}

TEST_F(CanvasInput, DraggingAListTakesThePressFromItsRowThenCoastsAndStopsAtTheEnd) {
    auto& list = List();
    // The first row fills y from 100 to 200 and the second from 0 to 100, so the press at y = 20
    // lands on child 1.
    auto& row = list.content->GetObject().Child(1).Get<Listener>();
    Point(Down, {50, 20});
    // Three units are too short for a drag, so the row keeps its press. The longer moves below
    // turn it into one, and the row gets an exit and an up but no click.
    Point(Move, {50, 23});
    EXPECT_EQ(row.Take(), "enter down ");
    for (const float y : {63, 103, 143})
        Point(Move, {50, y});
    Point(Up, {50, 143});
    EXPECT_EQ(row.Take(), "exit up ");

    // Coasting has to go on with the game's time stopped. The finger moved 123 units, so a
    // position beyond 300 can only come from the speed it left behind.
    Time::SetScale(0);
    Seconds(4);
    EXPECT_GT(list.content->AnchoredPosition().y, 300);
    EXPECT_EQ(list.velocity, Vec2(0));
    list.velocity = {0, 9000};
    Seconds(2);
    // The end is 1000 of content less 200 of view, 800, where the normalized y is 0. A speed of
    // 9000 would carry the list far past it.
    EXPECT_NEAR(list.content->AnchoredPosition().y, 800, 0.01f);
    EXPECT_NEAR(list.NormalizedPosition().y, 0, 1e-4f);
}

TEST_F(CanvasInput, AListStretchesPastItsStartButTheWheelStaysInside) {
    auto& list = List();
    Point(Down, {50, 190}, mouse);
    Point(Move, {50, 10}, mouse);
    // The mouse pulls 180 units past the start, but the list gives way by less than 120.
    EXPECT_THAT(list.content->AnchoredPosition().y, testing::AllOf(testing::Lt(-10), testing::Gt(-120)));
    Point(Up, {50, 10}, mouse);
    Seconds(2);

    int moves = 0;
    list.onValueChanged.Connect(list, [&](Vec2) { ++moves; });
    // Up from the start moves nothing and must report nothing. Two notches down make 180, so 90
    // each, and fifty more would pass the end and stop at 800. The spring must have settled
    // before, or its last moves would be counted.
    for (const auto& [notches, position] : {std::pair{3.0f, 0.0f}, {-2, 180}, {-50, 800}}) {
        Input::Post(Platform::WheelEvent{notches});
        Seconds(1);
        EXPECT_NEAR(list.content->AnchoredPosition().y, position, 0.01f);
        EXPECT_EQ(moves > 0, position > 0);
    }
    // Row 3 begins 300 units down, above the view that starts at 800, so the list goes back just
    // until that row is at its top.
    list.Reveal(RectOf(list.content->GetObject().Child(3)));
    EXPECT_NEAR(list.content->AnchoredPosition().y, 300, 0.01f);
}

TEST_F(CanvasInput, SliderAndToggleReportChangesButNotSilentOnes) {
    std::vector<float> heard;
    auto& slider = MakeSlider(Box({124, 30}), skin).SetRange(0, 10, true);
    auto& toggle = MakeToggle(Box({100, 30}, {0, 100}), skin);
    slider.onValueChanged.Connect(slider, [&](float value) { heard.push_back(value); });
    // Negative numbers keep the toggle's reports apart from the slider's in the one list: -1 for
    // on, -2 for off.
    toggle.onValueChanged.Connect(toggle, [&](bool on) { heard.push_back(on ? -1 : -2); });
    slider.SetValueSilently(9);
    toggle.SetOnSilently(true);

    // The handle travels 100 units, from x = 12 to 112, for values 0 to 10. At 31 units the value
    // 3.1 rounds to 3, at 33 it is still 3 and is not reported again, and the release far outside
    // gives 10.
    Point(Down, {12 + 31, 15});
    Point(Move, {12 + 33, 15});
    Point(Up, {900, 400});
    Tap({50, 115});
    slider.SetInteractable(false);
    toggle.SetInteractable(false);
    Tap({20, 15});
    Tap({50, 115});
    EXPECT_THAT(heard, ElementsAre(3, 10, -2));
    EXPECT_NEAR(slider.handle->WorldPosition().x, 112, 0.01f);
    EXPECT_FALSE(toggle.checkmark->Enabled());
}

TEST_F(CanvasInput, ADropdownOpensOnScreenOverEverythingAndClosesOnAnyClick) {
    auto& dropdown = MakeDropdown(Box({200, 40}), skin, {"a", "b", "c", "d", "e", "f", "g", "h"});
    // Added later and covering y from 60 to 660, this would lie over the open list if the list did
    // not come above everything.
    auto& other = Box({1280, 600}, {0, 60}).Add<Listener>();
    // Far past the eight options: the list must still open, and let its last option be chosen.
    dropdown.SetValueSilently(99);
    Tap({50, 20});
    Tap("Option7");
    EXPECT_FALSE(dropdown.IsOpen());
    Tap({50, 20});
    Tap("Option5");
    EXPECT_THAT(Inspection::VisibleTexts(), ElementsAre("f"));

    Tap({50, 20});
    // A click outside closes the list and goes no further: the value stays 5 and the listener
    // beneath hears nothing.
    Tap({1270, 600});
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(dropdown.Value(), 5);
    EXPECT_EQ(other.Take(), "");
}

TEST_F(CanvasInput, ATextFieldEditsWholeCharactersWithinItsLimit) {
    auto& field = MakeTextField(Box({80, 40}), skin);
    field.characterLimit = 6;
    std::vector<std::string> ends;
    field.onEndEdit.Connect(field, [&](const std::string& text) { ends.push_back(text); });
    Type("unheard");
    Tap({40, 20});
    // The line break is dropped and the limit counts characters, not bytes: é, the three of the
    // tag and two W make six. The tag is shown as typed, not obeyed.
    Type("é\n<s>WWWWW");
    EXPECT_EQ(field.label->PlainText(), "é<s>WW");
    EXPECT_TRUE(field.GetRect().WorldArea().Contains(field.caret->GetRect().WorldPosition()));

    // Removes the last W, does nothing at the start of the text, deletes é whole and steps past
    // the "<", so that œ goes in as the second character.
    Press({Key::Backspace, Key::Home, Key::Backspace, Key::Delete, Key::Right});
    Type("œ");
    Press({Key::Return, Key::Backspace});
    field.content = TextField::Content::Decimal;
    // Of the characters set, the x, the second point and the minus that is not in front are gone
    // when the edit ends, which leaves -1.52.
    field.SetTextSilently("-1x.5.-2");
    field.Focus();
    Tap({500, 500});
    EXPECT_THAT(ends, ElementsAre("<œs>W", "-1.52"));
}

TEST_F(CanvasInput, AJoystickIsLimitedToItsCircleAndSpringsBack) {
    auto& stick = MakeJoystick(Box(), skin);
    Point(Down, {75, 50});
    EXPECT_NEAR(stick.Horizontal(), 0.5f, 1e-4f);
    // The stick's centre is (50, 50) and its radius 50, so 25 units gave 0.5. This offset of (300,
    // 400) is 500 long and is cut to length 1, which gives 0.6 across. With snapping on, that
    // reads as a full 1.
    Point(Move, {350, 450});
    EXPECT_NEAR(stick.Horizontal(), 0.6f, 1e-4f);
    stick.snapX = true;
    EXPECT_EQ(stick.Horizontal(), 1);
    Point(Up, {350, 450});
    EXPECT_EQ(stick.Direction(), Vec2(0));
}

using DriverClick = GameTest;

TEST_F(DriverClick, ReachesWhatAPlayerCouldAndNothingElse) {
    Play("veteran\nuntil MainMenu"); // the splash screen covers every other canvas
    auto& canvas = AddCanvas(SceneManager::Instance().Persistent(), "Test", 1'000'000);
    canvas.Add<PointerBlocker>();
    canvas.Add<HorizontalLayout>();
    std::string clicked;
    std::vector<Button*> buttons;
    for (const std::string name : {"A", "B", "C", "D"}) {
        auto& card = AddRect(canvas, name).Sized({100, 50});
        buttons.push_back(&MakeButton(AddRect(card, "Buy"), PlainSkin(), "<s>" + name + "</s>"));
        buttons.back()->OnClick(card, [&clicked, name] { clicked += name; });
    }
    // Leaves B and C to be clicked: A does not react, and D's button lies under an image added
    // after it.
    buttons[0]->SetInteractable(false);
    AddRect(*buttons[3]->GetObject().Parent(), "Cover").Add<Image>();

    // Without an index the click passes over A and takes B, the first that can be clicked. An
    // index counts all the matches, A included, so Buy[1] is B again.
    Play("frames 1\nclick Buy\nclick Test/C/Buy\nclick Buy[1]");
    EXPECT_EQ(clicked, "BCB");
    Play("expect /buttons [\"Buy\", \"Buy\"]\nexpect /texts has \"C\"");
    // Hiding C must also take its label out of the texts. The refusals below are for a disabled, a
    // covered and a hidden button, an index past the matches, and an image that is no button.
    buttons[2]->SetVisible(false);
    for (const char* refused : {"click A/Buy", "click D/Buy", "click C/Buy", "click Buy[9]", "click Cover"})
        EXPECT_ANY_THROW(Play(refused)) << refused;
    Play("expect /texts lacks \"C\"");
}

} // namespace
} // namespace Morvale::Halcyn::Testing
