/*
 * Composes the game's widgets on a test screen, works them with simulated presses, direct calls,
 * events and profile values, and checks their state, texts and callbacks. The scroll list's
 * fixture builds one list and runs its tests once along each axis, while the currency fixture
 * holds the bar that a test composes. Widgets react as frames run, so many checks come after
 * Frames or Seconds, and an earlier check would read the old state. Profile values, the language
 * and the time scale are set through globals, so their order within a test matters.
 */
#include "interface_test.h"

#include "data/all_stats.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/inspection.h"
#include "engine/input/input.h"
#include "framework/events/halcyn_object_extensions.h"
#include "framework/utils/date_and_time.h"
#include "ui/displays/single_currency_display.h"
#include "ui/widgets/animation_widgets.h"
#include "ui/widgets/fitters.h"

namespace Morvale::Halcyn::Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;

TEST_F(InterfaceTest, ButtonsClickAndVibrateOnlyOnAReleaseInside) {
    int clicks = 0, vibrations = 0;
    Subscribe(listener, Event::OnButtonClicked, [&] { ++vibrations; });
    const auto exercise = [&](auto& button) {
        // The vibration subscription spans both calls of this lambda, so both counts start again
        // at 0 for each button.
        clicks = vibrations = 0;
        button.OnClick(listener, [&] { ++clicks; });
        const Vec2 centre = button.GetRect().WorldArea().Center();
        Press(centre);
        Hover(corner);
        Release(corner);
        EXPECT_EQ(clicks, 0);

        // Leaving and coming back before the release still counts as one click. The plain click
        // after it makes two, and the one on the disabled button adds nothing to either count.
        Press(centre);
        Hover(corner);
        Hover(centre);
        Release(centre);
        ClickAt(centre);
        button.SetInteractable(false);
        ClickAt(centre);
        EXPECT_EQ(clicks, 2);
        EXPECT_EQ(vibrations, 2);
        // Hidden once done, so that it cannot take presses meant for the next button where the two
        // overlap.
        button.SetVisible(false);
    };
    Compose([&] {
        Theme::Button(screen, "Styled", "COMMON_ON");
        Theme::IconButton(screen, "Better", "plus");
    });
    exercise(Named("Better").Get<ImageBetterButton>());
    exercise(Named("Styled").Get<HalcynButton>());
}

TEST_F(InterfaceTest, AButtonHiddenUnderTwoPointersDoesNotClick) {
    int clicks = 0;
    Compose([&] { Theme::Button(screen, "Button", "COMMON_ON").OnClick(listener, [&] { ++clicks; }); });
    Object& button = Named("Button");
    const Vec2 centre = RectOf(button).WorldArea().Center();
    Press(centre);
    const Vec2 place = centre / Canvas::ScreenSize();
    // A second pointer, numbered 7, joins the first. Posted events carry fractions of the screen
    // with y measured from the top, while the canvas measures it from the bottom, hence 1 -
    // place.y.
    Input::Post(Platform::PointerEvent{Platform::PointerEvent::Kind::Down, 7, place.x, 1 - place.y});
    Frames(1);

    // Both pointers are still down, so the button vanishes in mid-press and must drop the press
    // rather than take it as a release.
    button.SetActive(false);
    Frames(2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(InterfaceTest, AChildPressesItsButtonButADragOnlyLetsItGo) {
    Compose([&] {
        Object& button = Theme::Button(screen, "Button", "COMMON_ON", "play").GetObject();
        AddRect(button, "Tab").Pin(Anchor::top, Vec2(40), {0, 60}).Add<HalcynButtonCustomEventTrigger>();
    });
    auto& button = Named("Button").Get<HalcynButton>();
    EXPECT_EQ(button.iconImage->sprite, Theme::IconSprite("play"));
    int clicks = 0;
    button.OnClick(listener, [&] { ++clicks; });
    Click("Tab");
    EXPECT_EQ(clicks, 1);

    auto& trigger = Named("Tab").Get<HalcynButtonCustomEventTrigger>();
    // The handlers are called directly to produce a release that ends a drag. It must free the
    // button without a click, and the pointer entering afterwards must not show it pressed again.
    trigger.OnPointerDown({});
    trigger.OnPointerUp({.dragging = true});
    trigger.OnPointerEnter({});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.buttonImage->sprite, button.buttonNormalSprite);
}

TEST_F(InterfaceTest, AButtonsIconAndTextFollowItsState) {
    Compose([&] { Theme::PriceButton(screen, "Buy", HalcynButton::Icon::soft, "COMMON_ON"); });
    auto& button = Named("Buy").Get<HalcynButton>();
    EXPECT_EQ(button.iconImage->color, HalcynButton::ColorStyle::softColor);
    button.SetIcon(HalcynButton::Icon::hard);
    EXPECT_EQ(button.iconImage->color, HalcynButton::ColorStyle::hardColor);
    Press(CentreOf("Buy"));
    EXPECT_EQ(button.buttonImage->sprite, button.buttonPressedSprite);
    // While pressed, the icon takes the button style's content colour in place of its currency's,
    // and the disabled style likewise wins further down.
    EXPECT_EQ(button.iconImage->color, button.GetColorStyle(HalcynButton::Color::blue).pressedContentColor);
    Release(CentreOf("Buy"));
    button.SetInteractable(false);
    EXPECT_EQ(button.iconImage->color, button.disabledColorStyle.normalContentColor);

    // A sprite set by hand outlasts a change of the icon kind. Only after Restore does the kind
    // none switch the image off.
    button.SetIcon(Theme::IconSprite("advert"));
    button.SetIcon(HalcynButton::Icon::none);
    EXPECT_EQ(button.iconImage->sprite, Theme::IconSprite("advert"));
    button.Restore();
    button.SetIcon(HalcynButton::Icon::none);
    EXPECT_FALSE(button.iconImage->Enabled());

    EXPECT_EQ(button.Text(), "COMMON_ON");
    // Until now the text was shown as given; from here it is a key to translate, and a language
    // switch must renew it without another SetText.
    button.SetLocalized(true);
    Frames();
    LocalizationManager::SwitchLanguage("french");
    EXPECT_EQ(button.Text(), "OUI");
    button.SetText("");
    LocalizationManager::SwitchLanguage("english");
    EXPECT_EQ(button.Text(), "");
}

TEST_F(InterfaceTest, ASelectorWrapsAndRefusesWhatItDoesNotHave) {
    Compose([&] { Theme::Selector(screen, "Selector"); });
    auto& selector = Named("Selector").Get<UI_HorizontalSelector>();
    std::vector<int> changes;
    selector.OnValueChanged.Connect(listener, [&] { changes.push_back(selector.Value()); });
    // With no options there is nothing to wrap to, so the value stays 0 and no change is reported:
    // the first entry in the list of changes comes from the click after SetOptions.
    Click("Previous");
    selector.Refresh();
    EXPECT_EQ(selector.Value(), 0);

    selector.SetOptions({"a", "b", "c"});
    // From 0, Previous wraps to 2 and Next wraps back to 0. SetIndex("b") gives 1. Neither "B", as
    // case counts, nor 5 moves the value, though one of those two calls still reports it, hence
    // the second 1.
    Click("Previous");
    Click("Next");
    selector.SetIndex("b");
    selector.SetIndex("B");
    selector.SetText(5);
    EXPECT_THAT(changes, ElementsAre(2, 0, 1, 1));
    EXPECT_EQ(selector.displayText->Text(), "b");
}

TEST_F(InterfaceTest, ASwitchFinishesItsTravelEvenWhenPausedOrToldAgain) {
    Compose([&] { Theme::Switch(screen, "Switch"); });
    auto& toggle = Named("Switch").Get<UI_ToggleSwitch>();
    int rights = 0;
    toggle.OnRightOption.Connect(listener, [&] { ++rights; });
    // With game time stopped, the indicator must still reach its end. Toggle(true) repeats the
    // direction already taken, and the right option is reported once more for it, which makes two.
    Time::SetScale(0);
    Click("Switch");
    toggle.Toggle(true);
    Frames(5);
    EXPECT_EQ(rights, 2);
    EXPECT_EQ(toggle.toggleIndicator->WorldPosition(), toggle.rightPosition->WorldPosition());

    // A disabled switch ignores Toggle, but Init still sets its side, and the text must keep the
    // faded alpha afterwards.
    toggle.SetInteractable(false);
    toggle.Toggle();
    EXPECT_TRUE(toggle.IsRight());
    toggle.Init(false);
    EXPECT_EQ(toggle.leftText->color.a, UI_ToggleSwitch::NOT_INTERACTABLE_ALPHA);
}

// A list entry that records which index it was last given and how often, so that tests can tell
// recycling from rebuilding.
class NumberedRow final : public Component, public IDynamicScrollable {
public:
    void UpdateContent(int index) override {
        shown = index;
        ++redraws;
    }

    // Stays -1 until the list first fills the row, which tells an unused row from one showing
    // entry 0.
    int shown = -1;
    int redraws = 0;
};

/// A view 500 long, entries of 100 and gaps of 10.
class ScrollListTest : public InterfaceTest, public testing::WithParamInterface<Orientation> {
protected:
    // The list member is initialised before this body runs, so it can be set up here. One axis is
    // enabled and the other disabled, to match the layout.
    ScrollListTest() {
        list.GetRect().Sized(Vec2(500));
        list.layoutAxis = GetParam();
        list.horizontal = GetParam() == Orientation::Horizontal;
        list.vertical = !list.horizontal;
        list.spacing = Vec2(10);
        list.padding = 0;
    }

    // Init only schedules the building of rows, so two frames pass before a test looks at them.
    // The size comes from the row itself here, not from an argument.
    void Fill(int count) {
        list.Clear();
        list.Init<NumberedRow>([](Object& row) { RectOf(row).Sized(Vec2(100)).Add<NumberedRow>(); }, count);
        Frames(2);
    }
    std::vector<NumberedRow*> Rows() { return list.GetObject().FindAllInChildren<NumberedRow>(); }

    /// The entries whose middles are in the view, in order.
    std::vector<int> InView() {
        std::vector<int> shown;
        for (NumberedRow* row : Rows())
            if (list.GetRect().WorldArea().Contains(RectOf(row->GetObject()).WorldArea().Center()))
                shown.push_back(row->shown);
        // Rows are reused in whatever order they fall free, so their order in the hierarchy says
        // nothing about their indices.
        std::ranges::sort(shown);
        return shown;
    }

    DynamicScrollRect& NewList() {
        Build([&] { Theme::RecyclingList(screen, "List"); });
        return Named("List").Get<DynamicScrollRect>();
    }

    DynamicScrollRect& list = NewList();
};

TEST_P(ScrollListTest, AJumpAcrossAHugeListRedrawsEachViewOnce) {
    Fill(100'000);
    // Entries lie 110 apart, so a view of 500 holds the middles of five, at 50, 160, 270, 380 and
    // 490. Seven rows serve all 100'000 entries.
    ASSERT_EQ(Rows().size(), 7);
    list.TeleportToEnd();
    EXPECT_THAT(InView(), ElementsAre(99'995, 99'996, 99'997, 99'998, 99'999));
    list.TeleportTo(50'000);
    EXPECT_THAT(InView(), ElementsAre(49'998, 49'999, 50'000, 50'001, 50'002));
    EXPECT_FALSE(list.IsVisible(0));
    list.TeleportToStart();
    EXPECT_THAT(InView(), ElementsAre(0, 1, 2, 3, 4));
    for (NumberedRow* row : Rows()) {
        // One redraw for the fill and one for each of the three jumps. More would mean that rows
        // are filled for places the list only passes through.
        EXPECT_EQ(row->redraws, 4);
        EXPECT_GE(row->shown, 0);
    }
}

TEST_P(ScrollListTest, AnAnimatedMoveArrivesUnlessAFingerTakesOver) {
    Fill(50);
    list.MoveTo(20, 0.5f, Curve::EaseInOut(0, 0, 1, 1));
    Seconds(0.6);
    EXPECT_THAT(InView(), ElementsAre(18, 19, 20, 21, 22));

    list.MoveToEnd(100);
    // The direction that pulls earlier entries into view: rightwards in a row, downwards in a
    // column, as y grows upwards.
    const Vec2 start = CentreOf("List"), back = list.horizontal ? Vec2(1, 0) : Vec2(0, -1);
    Press(start);
    Hover(start + 10.0f * back);
    // The view began at 2000, with entry 20 in its middle. Dragging it back by about 340 leaves
    // the middles of entries 15 to 19, at 1700 to 2140, in view. Had the move to the end gone on,
    // the last entries would show instead.
    Hover(start + 340.0f * back);
    Seconds(5);
    EXPECT_THAT(InView(), ElementsAre(15, 16, 17, 18, 19));
}

TEST_P(ScrollListTest, ShortAndEmptyListsStayPutAndClearCancelsABuild) {
    // Two entries take 210 of the 500, so even the end of the list is its start.
    for (const int count : {0, 2}) {
        Fill(count);
        list.TeleportToEnd();
        EXPECT_EQ(list.content->AnchoredPosition(), Vec2(0));
    }
    // Cleared before a frame has run, so the pending build must not bring rows back later.
    list.Init<NumberedRow>([](Object& row) { row.Add<NumberedRow>(); }, 100.0f, 30);
    list.Clear();
    Frames(2);
    EXPECT_THAT(Rows(), ElementsAre());
}

TEST_P(ScrollListTest, ASliderAndTheListFollowEachOther) {
    Fill(50);
    auto& slider = Theme::Slider(screen, "Slider");
    Compose([&] {
        auto& coupling = slider.GetObject().Add<SliderScrollBar>();
        coupling.scrollRect = list;
        coupling.slider = slider;
        coupling.direction =
            list.horizontal ? SliderScrollBar::Direction::Horizontal : SliderScrollBar::Direction::Vertical;
    });
    // The content is 50 * 110 - 10 = 5490 long, which leaves 4990 to scroll. Half of that puts the
    // view at 2495 to 2995, where only the middles of entries 23 to 26 fall, at 2580 to 2910.
    slider.SetValue(0.5f);
    Frames();
    EXPECT_THAT(InView(), ElementsAre(23, 24, 25, 26));
    list.TeleportToEnd();
    Frames();
    // A vertical slider has its 0 at the bottom, so the end of a vertical list reads 0 and that of
    // a horizontal one 1.
    EXPECT_NEAR(slider.Value(), list.horizontal ? 1 : 0, 1e-4f);
}

TEST_F(InterfaceTest, AListIsDraggedByItsBar) {
    Compose([&] { Theme::RecyclingList(screen, "List").GetRect().Sized(Vec2(500)); });
    auto& list = Named("List").Get<DynamicScrollRect>();
    list.Init<NumberedRow>([](Object& row) { row.Add<NumberedRow>(); }, 100.0f, 1000);
    Frames(2);
    // The press alone moves the list to the pointer's place on the bar; no drag is needed first.
    Press(CentreOf("ScrollGrip"));
    EXPECT_TRUE(list.IsVisible(500));
    Hover(corner);
    EXPECT_TRUE(list.IsVisible(999));
}

INSTANTIATE_TEST_SUITE_P(Axes, ScrollListTest, testing::Values(Orientation::Vertical, Orientation::Horizontal));

class CurrencyBarTest : public InterfaceTest {
protected:
    void Show() {
        Compose([&] { bar = Theme::CurrencyBar(ActiveScene()); });
    }

    Ref<CurrencyDisplay> bar;
};

TEST_F(CurrencyBarTest, CountersCountToTheProfileUnlessLocked) {
    AllStats::Global().SoftCurrency = 100;
    AllStats::Global().HardCurrency = 0;
    Show();
    Seconds(1);
    EXPECT_EQ(bar->softText->Text->Text(), "100");

    AllStats::Global().SoftCurrency = 97;
    // A small gap is closed by one each frame, and the counter then rests on its target.
    for (const char* step : {"99", "98", "97", "97"}) {
        Frames();
        EXPECT_EQ(bar->softText->Text->Text(), step);
    }

    CurrencyDisplay::SetAllowChanges(false);
    bar->hardText->ignoreLockChanges = true;
    // The locked counter takes the new value but keeps its old text, while the exempt one shows
    // it. It gets there within a second, so a large gap must be closed in larger steps.
    AllStats::Global().SoftCurrency = AllStats::Global().HardCurrency = 2'000'000'000;
    Seconds(1);
    EXPECT_EQ(bar->softText->Text->Text(), "97");
    EXPECT_EQ(bar->softText->Value(), 2'000'000'000);
    EXPECT_EQ(bar->hardText->Text->Text(), "2000000000");
}

// A counter that wrote its text only when the value differs from an initial 0 would leave the
// placeholder standing.
TEST_F(CurrencyBarTest, AFirstValueOfZeroReplacesThePlaceholder) {
    AllStats::Global().HardCurrency = 0;
    Compose([&] {
        bar = Theme::CurrencyBar(ActiveScene());
        bar->hardText->Text->SetText("???");
    });
    EXPECT_EQ(bar->hardText->Text->Text(), "0");
}

TEST_F(CurrencyBarTest, EnergyTakesTurnsWithItsCountdownUntilItIsFull) {
    Show();
    RichText& text = *bar->energyText->Text;
    Seconds(4);
    EXPECT_EQ(text.Text(), "<color=green>5</color> / 5");

    text.minFontSize = 0; // so that no number of dots ever shrinks it
    AllStats::Global().Energy = 0;
    // Restarts the wait for the next energy now, so that a countdown has time left to show. The
    // amount comes first, the countdown takes its turn, and then the amount returns.
    AllStats::Global().EnergyTimeStamp = DateAndTime::GetTimeStamp();
    Frames();
    EXPECT_EQ(text.Text(), "<color=red>0</color> / 5");
    Seconds(4);
    EXPECT_THAT(text.PlainText(), testing::MatchesRegex("[0-9]{2}:[0-9]{2}"));
    Seconds(3);
    EXPECT_EQ(text.PlainText(), "0 / 5");
    EXPECT_EQ(EnergyCurrencyDisplay::CountdownText(3725), "02:04");
}

TEST_F(CurrencyBarTest, AddButtonsAskForTheirCurrencyAndHideUnderAPanel) {
    Show();
    std::string asked;
    Subscribe(listener, Event::OnFailToSpendSoft, [&] { asked += "soft "; });
    Subscribe(listener, Event::OnFailToSpendHard, [&] { asked += "hard "; });
    Subscribe(listener, Event::OnFailToSpendEnergy, [&] { asked += "energy "; });
    for (const char* button : {"AddEnergy", "AddSoft", "AddHard"})
        Click(button);
    EXPECT_EQ(asked, "energy soft hard ");

    InvokeUnmanaged(Event::OnShowMoreCurrenciesButton, false);
    EXPECT_THAT(Buttons(), ElementsAre());
}

TEST_F(CurrencyBarTest, InARunItShowsOnRequestAndWithoutItsAddButtons) {
    Compose([&] { bar = Theme::InGameCurrencyBar(ActiveScene()); });
    // The second round starts right after Hide, so its first check proves that the bar is gone.
    // The smaller amount also makes the counter count down.
    for (const int coins : {120, 45}) {
        EXPECT_THAT(Inspection::VisibleTexts(), ElementsAre());
        AllStats::Global().SoftCurrency = coins;
        InGameCurrenciesActivator::Show();
        Seconds(1);
        EXPECT_THAT(Inspection::VisibleTexts(), Contains(std::to_string(coins)));
        EXPECT_THAT(Buttons(), ElementsAre());
        InGameCurrenciesActivator::Hide();
    }
}

TEST_F(InterfaceTest, TheBadgeFollowsTheLevelUnlessItIsForced) {
    Compose([&] { Theme::LevelBadge(screen); });
    Object& badge = Named("LevelBadge");
    AllStats::Global().playerLevel.AddLevel(DifficultyLevel::Easy, PlayerLevelStat::levelRequirements[1]);
    InvokeUnmanaged(Event::OnLevelEarned);
    Frames();
    EXPECT_EQ(badge.Get<Image>().sprite, Theme::BadgeSprite(DifficultyLevel::Normal));
    EXPECT_THAT(Inspection::VisibleTexts(), ElementsAre(std::to_string(PlayerLevelStat::levelRequirements[1])));

    // Once forced, the badge must keep its style even when the event that updated it before comes
    // again.
    badge.Get<LevelBadgeDisplay>().ignoreActualLevel = true;
    badge.Get<LevelBadgeDisplay>().ForceStyle(0);
    InvokeUnmanaged(Event::OnLevelEarned);
    EXPECT_EQ(badge.Get<Image>().sprite, Theme::BadgeSprite(DifficultyLevel::Easy));
}

TEST_F(InterfaceTest, FittersFollowTheScreenAndOtherRectangles) {
    auto& leader = AddRect(screen, "Leader").Sized({100, 40});
    auto& follower = AddRect(screen, "Follower").Sized({100, 40});
    auto& following = follower.Add<ContentSizeFitterMultFollower>();
    following.toFollow = leader;
    following.multipliers = Vec2(2);
    following.extraPadding = Vec2(5);
    following.followHeight = false;
    auto& scaling = leader.Add<ScaleFitter>();
    scaling.scale = Curve::Linear(1, 1, 2, 3);
    scaling.invertX = true;
    auto& placing = leader.Add<PositionFitter>();
    placing.rectTransform = leader;
    placing.positionX = Curve::Linear(1, 0, 2, 100);
    placing.positionY = Curve::Constant(-8);
    Frames();
    // The aspect becomes 1.5, halfway along both curves: the scale is 2, with x inverted, and the
    // x position 50. The follower's width is 100 * 2 + 5 = 205, taken from the leader's size
    // before scaling, and its height stays 40.
    runtime->SetScreenSize({1200, 800});
    Frames();
    EXPECT_EQ(follower.Size(), Vec2(205, 40));
    EXPECT_EQ(leader.GetObject().LocalScale(), Vec3(-2, 2, 2));
    EXPECT_EQ(leader.AnchoredPosition(), Vec2(50, -8));
}

TEST_F(InterfaceTest, AnAnimationPlayerCountsItsClipOnTheGameTick) {
    auto& rect = AddRect(screen, "Animated");
    rect.Add<ClipPlayer>(AnimationClip("Show", 0.5f));
    int ends = 0;
    rect.Add<AnimationPlayer>().PlayActionAtTheEnd("Show", [&] { ++ends; });
    Seconds(1);
    EXPECT_EQ(ends, 0);
    // Frames alone do not advance the player; only these ticks do. A second's worth covers the
    // clip of half a second.
    for (int tick = 0; tick < Time::framesPerSecond; ++tick)
        HalcynEvents::InvokeGameUpdate();
    EXPECT_EQ(ends, 1);

    auto& player = rect.GetObject().Get<AnimationPlayer>();
    // Playing backwards flips the clip's speed, which must be back at 1 when it ends, or the next
    // forward play would run in reverse.
    player.PlayBackwards("Show");
    EXPECT_EQ(player.animation->State("Show").speed, -1);
    for (int tick = 0; tick < Time::framesPerSecond; ++tick)
        HalcynEvents::InvokeGameUpdate();
    EXPECT_FALSE(player.animation->IsPlaying());
    EXPECT_EQ(player.animation->State("Show").speed, 1);
}

TEST_F(InterfaceTest, AnAnimatorSetToScaledTimeWaitsOutAPause) {
    Compose([&] {
        auto& rect = AddRect(screen, "Animated");
        rect.Add<Animator>().AddState(AnimationClip("Show", 0.5f));
        rect.Add<AnimatorUpdateModeSetter>().updateMode = UpdateMode::Scaled;
    });
    // The pause has to come first, since a second at full speed finishes the clip for good.
    for (const float scale : {0.0f, 1.0f}) {
        Time::SetScale(scale);
        Seconds(1);
        EXPECT_EQ(Named("Animated").Get<Animator>().Finished(), scale > 0);
    }
}

} // namespace
} // namespace Morvale::Halcyn::Testing
