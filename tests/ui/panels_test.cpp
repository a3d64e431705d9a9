/*
 * Plays panels, dialogs, loading screens and menu transitions through posted input and simulated
 * time. The tests enter and leave panel states by hand: a click or key fires the state's `Close`
 * trigger, and the test itself then calls InvokeOnExit. Dialog requests wait in a queue that
 * outlives the scene, and their callbacks append to `answers`, so that order and repetition can be
 * checked. Frames and Seconds move time on, so the waits around a check are part of what it
 * proves.
 */
#include "interface_test.h"

#include "engine/audio/audio_system.h"
#include "engine/canvas/inspection.h"
#include "engine/input/input.h"
#include "scenes/audio.h"
#include "scenes/shortcuts.h"
#include "ui/dialogs/loading_canvas.h"
#include "ui/dialogs/new_dialog_boxes.h"
#include "ui/dialogs/quick_loading_handler.h"
#include "ui/panels/event_handler_state.h"
#include "ui/panels/halcyn_fp_bars.h"
#include "ui/panels/halcyn_fp_event_handler.h"

namespace Morvale::Halcyn::Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Puts a panel with a state class of the test's choice on the active scene.
class PanelStateTest : public InterfaceTest {
protected:
    template <class T = PlainPanel>
    T& NewPanel(std::string name, Theme::PanelOptions options = {}) {
        // The panel is made inside Compose's wiring, so the state comes out through a pointer. Two
        // frames have passed by the time it is returned.
        T* state = nullptr;
        Compose([&] { state = &Theme::Modal<T>(ActiveScene(), name, "COMMON_ON", options).state; });
        return *state;
    }
};

// A popup that a test can keep from opening through `wanted`, and that counts its exits.
class SlowPopup final : public AnimatedPopup {
public:
    bool wanted = true;
    int exits = 0;

private:
    bool ShouldOpen() override { return wanted; }
    void Exit() override { ++exits; }
};

TEST_F(PanelStateTest, ClosesByItsButtonTheBackgroundOrTheBackKey) {
    auto& panel = NewPanel("Options");
    // One whole showing: reset, enter, input, exit. The trigger is read before the exit, since it
    // is the panel's request to close; the exit follows whether or not it fired, so that each call
    // leaves the panel hidden for the next.
    const auto closesBy = [&](const std::function<void()>& input) {
        panel.ResetState();
        panel.InvokeOnEnter();
        Frames();
        input();
        const bool fired = Fired(panel, "Close");
        panel.InvokeOnExit();
        EXPECT_TRUE(panel.GetObject().ActiveSelf()) << "its closing animation hides it";
        Seconds(0.3);
        EXPECT_FALSE(panel.GetObject().ActiveSelf());
        EXPECT_THAT(Buttons(), ElementsAre());
        return fired;
    };
    EXPECT_TRUE(closesBy([&] { Click("Close"); }));
    EXPECT_TRUE(closesBy([&] { ClickAt(corner); }));
    // The panel's centre is not background, so a click there must not close it.
    EXPECT_FALSE(closesBy([&] { ClickAt(CentreOf("Options")); }));

    // The flag turns off closing by the background alone; the back key still works.
    panel.discardBackgroundClicks = true;
    EXPECT_FALSE(closesBy([&] { ClickAt(corner); }));
    EXPECT_TRUE(closesBy([&] { PressEscape(); }));
}

TEST_F(PanelStateTest, ReopenedWhileClosingItStaysOpen) {
    auto& panel = NewPanel("Options");
    panel.InvokeOnEnter();
    Seconds(0.5);
    panel.InvokeOnExit();
    // The closing is two frames old when the panel is entered again. The second that follows is
    // well over the 0.3 s in which a panel hides, so a hide left over from the first exit would
    // show up as a missing button.
    Frames(2);
    panel.InvokeOnEnter();
    Seconds(1);
    EXPECT_THAT(Buttons(), Contains("Close"));
}

TEST_F(PanelStateTest, AnUnwantedPopupClosesUnseenAndStillExits) {
    auto& popup = NewPanel<SlowPopup>("Popup");
    popup.wanted = false;
    // Refusal is settled within the enter call: the trigger has fired and the object is inactive
    // before any frame runs. The exit must still reach the class's own Exit, once.
    popup.InvokeOnEnter();
    EXPECT_TRUE(Fired(popup, "Close"));
    EXPECT_FALSE(popup.GetObject().ActiveSelf());
    popup.InvokeOnExit();
    EXPECT_EQ(popup.exits, 1);
}

TEST_F(PanelStateTest, AnAnimatedPopupIgnoresThenSkipsThenClosesAtEveryShowing) {
    AnimationClip intro;
    auto& popup = NewPanel<SlowPopup>("Popup", {.intro = Theme::Reveal(intro, "Body", 10)});
    const auto bodyAlpha = [&] { return popup.GetObject().FindDescendant("Body")->Get<CanvasGroup>().alpha; };
    // The second round shows that a reset and a new entry bring back the cool-down, the hidden
    // body and the unfinished intro, rather than leaving the popup skipped.
    for (int showing = 0; showing < 2; ++showing) {
        popup.ResetState();
        popup.InvokeOnEnter();
        // This press falls inside the cool-down and is lost: after the cool-down and 0.1 s more,
        // the body is still at alpha 0.
        PressEscape();
        Seconds(popup.skipCoolDownTime + 0.1);
        EXPECT_FALSE(popup.IsDone());
        EXPECT_EQ(bodyAlpha(), 0);

        // Now the press jumps to the intro's end, with the body at alpha 1, but does not close.
        // That takes a third press.
        PressEscape();
        Frames();
        EXPECT_TRUE(popup.IsDone());
        EXPECT_EQ(bodyAlpha(), 1);
        EXPECT_FALSE(Fired(popup, "Close"));

        PressEscape();
        EXPECT_TRUE(Fired(popup, "Close"));
        popup.InvokeOnExit();
        Seconds(1);
    }
}

/// A message with an OK button that Return and A press, over which dialogs come.
class NoticeTest : public PanelStateTest {
protected:
    NoticeTest() {
        Compose([&] {
            const auto panel = Theme::Modal<PlainPanel>(ActiveScene(), "Notice", "COMMON_ON",
                                                        {.buttons = {{"OK", "DIALOGBOX_FLOATINGPANEL_OK"}}});
            // The capture binds to the state itself and not to `panel`, which is gone once the
            // wiring returns.
            panel.frame.onClickButton1.Connect(panel.state, [this, &state = panel.state] {
                answers.push_back("notice");
                state.TryClose();
            });
            Scenes::AddShortcut(panel.frame);
            notice = panel.state;
        });
        // The notice is open and settled before a test begins, so dialogs come on top of it.
        notice->InvokeOnEnter();
        Seconds(0.5);
    }

    // The key stays down for three frames, so whatever the press opens also lives through frames
    // in which the key is held.
    void PressReturn() {
        Input::Post(Platform::KeyEvent{Key::Return, true});
        Frames(3);
        Input::Post(Platform::KeyEvent{Key::Return, false});
        Frames();
    }
    NewDialogBoxes::Action Noting(std::string answer) {
        return [this, answer] { answers.push_back(answer); };
    }

    Ref<PlainPanel> notice;
    std::vector<std::string> answers;
};

// Return must not answer the yes-or-no question, so the first answer is the "no" of the back key.
// The next Return answers the message behind it. The notice hears neither key, even though its own
// shortcut is Return.
TEST_F(NoticeTest, UnderADialogItHearsNoKeyNorAfterwards) {
    NewDialogBoxes::ShowDialog("COMMON_OFF", DialogType::YES_NO, Noting("yes"), Noting("no"));
    NewDialogBoxes::ShowDialog("COMMON_OFF", DialogType::OK, Noting("ok"));
    Frames();
    PressReturn();
    PressEscape();
    Frames(5);
    EXPECT_THAT(answers, ElementsAre("no"));
    EXPECT_FALSE(Fired(*notice, "Close"));

    PressReturn();
    Frames(5);
    EXPECT_THAT(answers, ElementsAre("no", "ok"));
    EXPECT_FALSE(Fired(*notice, "Close"));

    // With both dialogs answered, the back key reaches the notice again.
    PressEscape();
    EXPECT_TRUE(Fired(*notice, "Close"));
}

TEST_F(NoticeTest, WhatItsKeyOpensDoesNotTakeTheSameKey) {
    Compose([&] {
        auto& frame = *notice->GetObject().FindInChildren<HalcynFloatingPanel>();
        // This handler joins the one from the constructor: one press notes "notice" and also opens
        // the dialog. The held key must not answer that dialog; only a new press does, and it must
        // not reach the notice a second time.
        frame.onClickButton1.Connect(
            *notice, [this] { NewDialogBoxes::ShowDialog("COMMON_OFF", DialogType::OK, Noting("ok")); });
    });
    PressReturn();
    Frames(5);
    EXPECT_THAT(answers, ElementsAre("notice"));
    PressReturn();
    EXPECT_THAT(answers, ElementsAre("notice", "ok"));
}

TEST_F(PanelStateTest, APopupGlitchesInAndItsButtonsAndClosingSound) {
    Compose([] { Scenes::BuildAudioServices(ActiveScene()); });
    auto& popup = NewPanel<SlowPopup>("Popup");
    Compose([&] { Theme::Button(*popup.GetObject().FindDescendant("Body"), "Button", "COMMON_ON"); });
    // Lists what plays two frames after the action, then lets two seconds pass so that the sound
    // has ended and cannot turn up in the next list.
    const auto heardAfter = [&](const std::function<void()>& action) {
        action();
        Frames(2);
        const std::vector<std::string> heard = AudioSystem::Instance().Playing();
        Seconds(2);
        return heard;
    };
    const auto only = [](const char* sound) { return ElementsAre(testing::StartsWith(sound)); };
    EXPECT_THAT(heardAfter([&] { popup.InvokeOnEnter(); }), only("glitch"));
    EXPECT_FALSE(Theme::Panels(ActiveScene()).glitchEffect->GetObject().ActiveSelf());
    EXPECT_THAT(heardAfter([&] { Click("Button"); }), only("button_minor"));
    EXPECT_THAT(heardAfter([&] { popup.InvokeOnExit(); }), only("button_close"));
    // The popup has already been left, so a second exit must be silent.
    EXPECT_THAT(heardAfter([&] { popup.InvokeOnExit(); }), ElementsAre());
}

// Listens to the event that it also raises, so `heard` shows what still reaches it on the way out.
class Announcer final : public EventHandlerState {
public:
    std::vector<bool> heard;

private:
    void OnStateEnter() override {
        EventHandlerState::OnStateEnter();
        RequestSubscription(Event::OnPause, &Announcer::Hear);
        RequestRegister(Event::OnPause, true, false);
    }
    void Hear(bool value) { heard.push_back(value); }
};

TEST_F(InterfaceTest, AnEventHandlerStateRaisesItsLastValueBeforeItLeavesTheBus) {
    auto& state = NewObject().Add<Announcer>();
    for (int visit = 0; visit < 2; ++visit) {
        state.InvokeOnEnter();
        state.InvokeOnExit();
        // Raised after the exit, this must not be heard. Each visit thus leaves true and false,
        // four values for two visits and not six.
        InvokeUnmanaged(Event::OnPause, true);
    }
    EXPECT_THAT(state.heard, ElementsAre(true, false, true, false));
}

class FrameTest : public InterfaceTest {
protected:
    HalcynFloatingPanel& NewFrame(Vec2 size) {
        HalcynFloatingPanel* frame = nullptr;
        const Theme::PanelOptions options{.size = size, .buttons = {{"Yes", "COMMON_ON"}, {"No", "COMMON_OFF"}}};
        Compose([&] { frame = &Theme::Panel(screen, "Panel", "COMMON_ON", options).frame; });
        return *frame;
    }
};

// A frame is at least six units wide. In the first mode a width of 300 cuts the unit from 200 to
// 300 / 6 = 50, which is 1/6 of the width and 50/600 of the height.
TEST_F(FrameTest, TheUnitShrinksOrTheRectangleGrows) {
    auto& frame = NewFrame({300, 600});
    frame.unitSize = 200;
    frame.OnResize();
    EXPECT_FLOAT_EQ(frame.NormalizedSize().x, 1.0f / 6);
    EXPECT_FLOAT_EQ(frame.NormalizedSize().y, 50.0f / 600);

    // In this mode the unit of 250 stands and the rectangle gives way: it grows to six units by
    // three, 1500 by 750.
    frame.resizeMode = HalcynFloatingPanel::ResizeMode::capRectSize;
    frame.unitSize = 250;
    frame.OnResize();
    EXPECT_EQ(frame.GetRect().Size(), Vec2(1500, 750));
}

TEST_F(FrameTest, TwoButtonsKeepToTheirHalvesWhateverSetsTheirWidth) {
    for (const bool scaleWithText : {false, true}) {
        auto& frame = NewFrame({800, 300});
        frame.leftButtontitleProperties.scaleWithText = scaleWithText;
        frame.leftButtontitleProperties.SetLocalized(false);
        // Eighty wide letters are far more than half the frame can hold, so a width that follows
        // the text has to meet its limit.
        frame.leftButtontitleProperties.SetText(std::string(80, 'W'));
        frame.buttonsWidth = 0.2f;
        frame.bottomBar->middlePointLeft = frame.bottomBar->middlePointRight = 0;
        Frames();
        LayoutRect &left = *frame.bottomBar->button1, &right = *frame.bottomBar->button2;
        // Of the frame's 800, the fixed share of 0.2 gives 160, and 42 more makes 202. Scaled with
        // the text, the button stops at its half of 400 less 56, which is 344.
        EXPECT_NEAR(left.Width(), scaleWithText ? 400 - 56 : 160 + 42, 0.01f);
        EXPECT_NEAR(right.Width(), left.Width(), 0.01f);
        EXPECT_LE(left.AnchorMax().x, right.AnchorMin().x + 1e-6f);
    }
}

TEST_F(FrameTest, EveryFrameWhoseTitleChangedIsLaidOutAgain) {
    // Two frames change in the same frame of the game, so a layout that served only the first
    // would leave the second at its old width.
    const std::array frames{&NewFrame({800, 300}), &NewFrame({800, 300})};
    const float before = frames[1]->titleBar->titleBarCenter->Width();
    for (auto* frame : frames)
        frame->titleProperties.SetText("COMMON_PLEASE_WAIT");
    Frames();
    const float english = frames[0]->titleBar->titleBarCenter->Width();
    EXPECT_GT(english, before);
    EXPECT_EQ(frames[1]->titleBar->titleBarCenter->Width(), english);

    // No title is set here: the change of language alone must lay the frames out again.
    LocalizationManager::SwitchLanguage("french");
    Frames();
    EXPECT_GT(frames[1]->titleBar->titleBarCenter->Width(), english);
}

TEST_F(FrameTest, ItsLettersGrowOnANarrowScreen) {
    auto& frame = NewFrame({800, 300});
    const float wide = frame.titleProperties.text->fontSize;
    // Only the screen changes, to a 4:3 shape; the frame itself is left alone.
    runtime->SetScreenSize({1024, 768});
    Frames(2);
    EXPECT_GT(frame.titleProperties.text->fontSize, wide);
}

TEST_F(InterfaceTest, ABarButtonClicksOnlyOnceItIsBound) {
    auto& handler = AddRect(screen, "Bar").Add<HalcynFPEventHandler>();
    handler.active = true;
    int clicks = 0;
    handler.onClick.Connect(listener, [&] { ++clicks; });
    ClickAt(corner);
    EXPECT_EQ(clicks, 0);
    // The bound action is empty, so the one click counted comes through `onClick`, which was
    // connected all along but stayed silent until the binding.
    handler.Bind(listener, [] {});
    ClickAt(corner);
    EXPECT_EQ(clicks, 1);
}

class DialogTest : public InterfaceTest {
protected:
    // Loads a new scene, with or without the panels that hold the dialog box. The counter gives
    // each load a name of its own, so no builder is registered twice under one name. The flag is
    // captured by value because the scene keeps the builder.
    void LoadScreen(bool withBox) {
        const std::string name = fmt::format("Screen{}", ++loads);
        SceneManager::Instance().Register(name, [withBox](Scene& scene) {
            if (withBox)
                Theme::Panels(scene);
        });
        SceneManager::Instance().Load(name);
        Frames(2);
    }
    NewDialogBoxes::Action Noting(std::string answer) {
        return [this, answer] { answers.push_back(answer); };
    }

    std::vector<std::string> answers;
    int loads = 0;
};

TEST_F(DialogTest, RequestsShowInTurnAndEachRunsItsOwnAnswer) {
    LoadScreen(true);
    const auto endWait = NewDialogBoxes::ShowDialog("COMMON_PLEASE_WAIT", DialogType::WAITING);
    NewDialogBoxes::ShowDialog("PLAYER_LEVEL_X", DialogType::OK, Noting("ok"), {}, true, true, {"7"});
    // Ended by the function it returns while the waiting dialog is still in front, so this request
    // never shows.
    NewDialogBoxes::ShowDialog("COMMON_OFF")();
    // The last argument keeps the dialog open after a yes, which is why "Yes" can be clicked twice
    // below before "No" ends it.
    NewDialogBoxes::ShowDialog("COMMON_ON", DialogType::YES_NO, Noting("yes"), Noting("no"), false);
    Frames();
    EXPECT_THAT(Buttons(), ElementsAre());

    // The second call must do nothing: by then the next request is in front, and it must not be
    // ended in its place.
    endWait();
    endWait();
    Frames();
    EXPECT_THAT(Inspection::VisibleTexts(), testing::UnorderedElementsAre("Level 7", "OK"));
    for (const char* button : {"OK", "Yes", "Yes", "No"})
        Click(button);
    EXPECT_THAT(answers, ElementsAre("ok", "yes", "yes", "no"));
    // With no request left, the current ID is -1.
    EXPECT_EQ(NewDialogBoxes::CurrentID(), -1);
}

TEST_F(DialogTest, TheBackKeyAnswersAQuestionWithNoAndOnlyAMessageTakesReturnOrA) {
    LoadScreen(true);
    NewDialogBoxes::ShowDialog("COMMON_OFF", DialogType::OK, Noting("ok"));
    NewDialogBoxes::ShowDialog("COMMON_ON", DialogType::YES_NO, Noting("yes"), Noting("no"));
    NewDialogBoxes::ShowDialog("COMMON_OFF", DialogType::OK, Noting("second ok"));
    Frames();
    // Both events fall in one frame, so a tap counts even if the key is never seen held.
    const auto tap = [this](auto down, auto up) {
        Input::Post(down);
        Input::Post(up);
        Frames();
    };
    const auto returnKey = [&] { tap(Platform::KeyEvent{Key::Return, true}, Platform::KeyEvent{Key::Return, false}); };
    const auto buttonA = [&] {
        tap(Platform::PadButtonEvent{PadButton::South, true}, Platform::PadButtonEvent{PadButton::South, false});
    };

    // A message with only an OK button does not take the back key.
    PressEscape();
    EXPECT_THAT(answers, ElementsAre());
    // The first Return answers the message. The second, and the A button, meet the question and
    // change nothing.
    returnKey();
    returnKey();
    buttonA();
    EXPECT_THAT(answers, ElementsAre("ok"));
    EXPECT_THAT(Buttons(), ElementsAre("Yes", "No"));
    // The back key says "no", and the message behind the question then takes the A button.
    PressEscape();
    buttonA();
    EXPECT_THAT(answers, ElementsAre("ok", "no", "second ok"));
}

TEST_F(DialogTest, RequestsWaitForABoxAndOutliveTheirScreen) {
    // No box exists yet, so the three requests wait. The first is shown on one screen, left
    // unanswered, and must come up again on the next.
    NewDialogBoxes::ShowDialog("COMMON_ON", DialogType::OK, Noting("first"));
    const auto endWait = NewDialogBoxes::ShowDialog("COMMON_PLEASE_WAIT", DialogType::WAITING);
    NewDialogBoxes::ShowDialog("COMMON_OFF", DialogType::OK, Noting("last"));
    LoadScreen(true);
    LoadScreen(true);
    Click("OK");

    // The waiting dialog ends on a screen without a box, and quick loading is asked for there too.
    // Neither may lose the last request, which shows once a box is back.
    LoadScreen(false);
    endWait();
    QuickLoadingHandler::Activate();
    LoadScreen(true);
    Click("OK");
    EXPECT_THAT(answers, ElementsAre("first", "last"));
}

TEST_F(InterfaceTest, TheLoadingScreenCountsDotsUntilItIsDisposedOfOnce) {
    Compose([] { Theme::LoadingScreen(ActiveScene()); });
    // The title changes once a second, so starting half a second in keeps each check away from the
    // moment of change.
    Seconds(0.5);
    for (const char* title : {"LOADING", "LOADING.", "LOADING..", "LOADING...", "LOADING"}) {
        EXPECT_THAT(Inspection::VisibleTexts(), ElementsAre(title));
        Seconds(1);
    }

    Compose([] { Theme::LoadingScreen(ActiveScene()); });
    std::vector<bool> activeAtEnd;
    Subscribe(listener, Event::OnLoadingEnd, [&] { activeAtEnd.push_back(LoadingCanvas::Active()); });
    // Due at 1.5 s, the screen is still there at 1.4 s and gone by 1.6 s. The extra Dispose must
    // not raise the event again, and the single false shows that the screen was already inactive
    // when it was raised.
    NewObject().Add<LoadingDestructor>(1.5f);
    Seconds(1.4);
    EXPECT_TRUE(LoadingCanvas::Active());
    Seconds(0.2);
    LoadingCanvas::Dispose();
    EXPECT_THAT(activeAtEnd, ElementsAre(false));
    EXPECT_THAT(Inspection::VisibleTexts(), ElementsAre());
}

class TransitionsTest : public InterfaceTest {
protected:
    using Menu = MenuTransitions::Menu;

    // Each screen has one button with the screen's own name, so Buttons() tells which screen is in
    // reach.
    TransitionsTest() {
        Compose([] {
            for (const Menu menu : {Menu::Main, Menu::Garage, Menu::Bonus})
                Theme::Button(Theme::MenuScreen(ActiveScene(), menu), std::string(MenuTransitions::NameOf(menu)),
                              "COMMON_ON");
        });
    }

    std::vector<bool> busyWhenDone;
    // Notes whether a transition still counts as running when its follow-up is called: false after
    // a fade, true after a move between menus.
    const MenuTransitions::Action note = [this] { busyWhenDone.push_back(MenuTransitions::Busy()); };
};

TEST_F(TransitionsTest, FadesCoverTheScreenAndRunTheirFollowUpOnce) {
    EXPECT_THAT(Buttons(), ElementsAre());
    MenuTransitions::FadeIn(note);
    // Asked for while the fade-in runs, this is dropped along with its follow-up: the main screen
    // stays in reach.
    MenuTransitions::FadeOut(note);
    Seconds(1);
    EXPECT_THAT(Buttons(), ElementsAre("Main"));

    // An animation end with no fade running must not call the old follow-up again; only the two
    // fades that ran leave an entry.
    Theme::Transitions(ActiveScene()).OnAnimationEnd();
    MenuTransitions::FadeOut(note);
    EXPECT_TRUE(MenuTransitions::Busy());
    Seconds(1);
    EXPECT_THAT(Buttons(), ElementsAre());
    EXPECT_THAT(busyWhenDone, ElementsAre(false, false));
}

TEST_F(TransitionsTest, OneScreenAtATimeIsInReach) {
    MenuTransitions::FadeIn();
    Seconds(1);
    // The main screen is already showing, so nothing happens and `note` is not called.
    MenuTransitions::TransitionTo(Menu::Main, note);
    EXPECT_EQ(MenuTransitions::GetTriggerName(Menu::Bonus, true), "Main_Bonus_R");
    for (const auto& [menu, reverse] : {std::pair{Menu::Garage, false}, {Menu::Bonus, true}, {Menu::Main, false}}) {
        MenuTransitions::TransitionTo(menu, note, reverse);
        // A request during a transition is dropped. Three rounds therefore leave three entries,
        // and each ends on the menu that was asked for first.
        MenuTransitions::TransitionTo(Menu::Garage, note);
        Seconds(1);
        EXPECT_FALSE(MenuTransitions::Busy());
        EXPECT_THAT(Buttons(), ElementsAre(MenuTransitions::NameOf(menu)));
    }
    EXPECT_THAT(busyWhenDone, ElementsAre(true, true, true));
}

} // namespace
} // namespace Morvale::Halcyn::Testing
