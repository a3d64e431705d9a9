/*
 * Plays whole runs by feeding scripted input to the game and checks which state is on top, which
 * events fired and what the run or screen reports. Play takes one command per line, so a single
 * call can press keys, let frames pass and check the result. Count hands out a reference that goes
 * on rising, which is why tests take it before the action and read it afterwards. Tests that loop
 * over cases and need a clean start call Quit first, then set up the profile before launching or
 * hitting anything.
 */
#include "data/difficulty/difficulty.h"
#include "game/bonuses/bonus_values.h"
#include "game/flow/death_state.h"
#include "game/flow/game_state.h"
#include "game/flow/loading_states.h"
#include "game/ship/player.h"
#include "presentation/effects/halcyn_effects.h"
#include "presentation/music/music_events.h"
#include "support/run_test.h"
#include "ui/dialogs/new_dialog_boxes.h"
#include "ui/panels/menu_transitions.h"

#include <nlohmann/json.hpp>

namespace Morvale::Halcyn::Testing {
namespace {

using namespace Game;
using Flow = RunTest;

// The tier is set to medium before each launch. The veteran case must keep that value, while a new
// profile replaces it: with high when nothing stalls, and with low after a stall of 26.
TEST_F(Flow, OnlyANewProfileTakesItsGraphicsTierFromTheLoadTime) {
    struct Case {
        const char* setUp;
        VFXTier tier;
    };
    for (const auto& [setUp, tier] : {Case{"", VFXTier::high}, Case{"stall 15", VFXTier::medium},
                                      Case{"stall 26", VFXTier::low}, Case{"veteran", VFXTier::medium}}) {
        Quit();
        Driver();
        AllStats::Global().QualityLevel = VFXTier::medium;
        Play(setUp);
        Play("launch");
        EXPECT_EQ(AllStats::Global().QualityLevel.Value(), tier) << setUp;
        EXPECT_TRUE(AllStats::Global().energyTestGroup.HasGroup());
    }
}

// The listener starts a fade whenever none is running, so some transition stays in progress. The
// selector must therefore still be there after 0.4 seconds, and the run may begin only once the
// listener is disconnected.
TEST_F(Flow, ASkippedSelectorStartsTheRunAsSoonAsATransitionIsOver) {
    Play("until BonusSelectorState");
    Driver().beforeFrame.Connect(listener, [] {
        if (!UI::MenuTransitions::Busy())
            UI::MenuTransitions::FadeIn();
    });
    Play("seconds 0.4\nexpect /states has \"BonusSelectorState\"");
    Driver().beforeFrame.Disconnect(listener);
    Play("until GameState 2");
}

// A beat listener registered while the stage is being prewarmed has to be heard during the run. If
// the reset came after the layout, it would drop the listener and beats would stay 0.
TEST_F(Flow, TheRunIsLaidOutOnlyAfterTheReset) {
    Play("veteran");
    // Declared outside the handler so that the registration outlives the prewarm event.
    std::shared_ptr<Presentation::MusicEvent> rhythm;
    int beats = 0;
    HalcynEvents::Subscribe(listener, Event::OnPrewarmStage, [&](SpawnerType, float) {
        rhythm = Presentation::MusicEvents::Add(
            listener, [&] { ++beats; }, Presentation::Rythm::EachBeat);
    });
    Play("launch\nseconds 2");
    EXPECT_GT(beats, 0);
}

TEST_F(Flow, APauseStopsTheRunAndResumingDoesNotStartItAgain) {
    Play("veteran");
    // Taken before the launch so that the run's own start is counted. After three pauses and
    // resumes the total must still be 1.
    const int& starts = Count(Event::OnGameStarted);
    Play("launch\nseconds 1");
    const std::pair<const char*, const char*> pauseAndResume[] = {
        {"key press Escape", "click Resume"},
        {"key press Keypad Enter", "key press Escape"},
        {"button down Start\nframes 1\nbutton up Start", "button down Start\nframes 1\nbutton up Start"}};
    for (const auto& [pause, resume] : pauseAndResume) {
        Play(pause);
        // Left is held for ten seconds of pause, so a run that went on underneath would move the
        // ship or reach another stage. The key is let go 0.2 seconds before resuming, which keeps
        // it from steering the resumed run.
        Play("until PauseState 0.1\nkey down Left\nseconds 10\nkey up Left\nseconds 0.2");
        Play("expect /buttons has \"EndRun\"\nexpect /run/stage 0\nexpect /run/shipX 0");
        Play(resume);
        Play("until GameState 0.1\nframes 5");
        EXPECT_EQ(Time::Scale(), 1);
    }
    EXPECT_EQ(starts, 1);
}

TEST_F(Flow, AMessageOverTheRunThePauseOrTheDeathScreenTakesTheirKeys) {
    StartSafeStage();
    // The last entry of the list is the state on top, the one that would take the input.
    const auto current = [this] { return Driver().State()["states"].back().get<std::string>(); };
    // Presses the keys and buttons that pause, revive or leave while a message is open, and
    // expects the state below to stay. The Return that closes the message must not reach that
    // state either.
    const auto underAMessage = [&](const char* state) {
        UI::NewDialogBoxes::ShowDialog("INGAME_GAMEOVER_ADFAILED");
        Play("frames 2\nkey press Escape\nkey press 1\nkey press Keypad Enter\nbutton down Start\nframes 2\nbutton up "
             "Start");
        Play("button down Back\nframes 2\nbutton up Back\nframes 5");
        EXPECT_EQ(current(), state);
        Play("key press Return\nframes 5\nexpect /buttons lacks \"OK\"");
        EXPECT_EQ(current(), state);
    };
    underAMessage("GameState");
    Play("key press Escape\nuntil PauseState 0.1");
    underAMessage("PauseState");
    Play("key press Escape\nuntil GameState 0.1");
    HitAnEnemy();
    Play("until DeathState 5\nseconds 1");
    underAMessage("DeathState");
    Play("seconds 0.6\nkey press Escape\nuntil EndRunState 1"); // End run waits for a rest after the Return
}

// The wall is laid one frame after Escape goes down, so the hit is reported while the pause is
// taking over. The crash count has to be above zero before resuming, otherwise the test would not
// have met the case it is about. The crash state then follows the resume instead of being lost.
TEST_F(Flow, AHitReportedJustAfterAPauseStillEndsTheRun) {
    StartRun();
    Play("frames 5");
    const int& crashes = Count(Event::OnCrash);
    Play("key down Escape\nframes 1");
    LayWallAhead(0.6f);
    Play("key up Escape\nseconds 1\nexpect /states has \"PauseState\"");
    ASSERT_GT(crashes, 0);
    Play("click Resume\nuntil CrashState 0.1");
}

// Both passes start the same slow motion at 0.5 and then pause and resume. With the bonus active
// the scale returns to 0.5, without it to 1.
TEST_F(Flow, ASlowMotionOutlastsAPauseOnlyWithItsBonus) {
    StartRun();
    for (const bool bonus : {true, false}) {
        BonusValues::Values().slowmotionActive = bonus;
        Presentation::HalcynEffects::SlowmotionEffect(0.5f, -1);
        Play("frames 2\nkey press Escape\nframes 5\nkey press Escape\nframes 5");
        EXPECT_EQ(Time::Scale(), bonus ? 0.5f : 1);
    }
}

// Launches without the veteran setup. Holding Space for eight seconds brings the dead zone to its
// full value of 1, and an enemy passes through the ship, yet the run goes on at stage 0. The pause
// menu offers Resume but no way to end the run.
TEST_F(Flow, TheTutorialRunCannotBeLostOrLeft) {
    Play("launch");
    const int& passes = Count(Event::OnTutoEnemyThrough);
    LayWallAhead();
    Play("key down Space\nseconds 8\nexpect /run/deadZone 1\nexpect /states has \"GameState\"\nexpect /run/stage 0");
    EXPECT_GT(passes, 0);
    Play("key press Escape\nseconds 1\nexpect /buttons has \"Resume\"\nexpect /buttons lacks \"EndRun\"");
}

TEST_F(Flow, AShieldOrGodModeTakesAHit) {
    StartRun();
    const int& shieldHits = Count(Event::OnShieldCollision);
    const int& broken = Count(Event::OnEnemyBump);
    BonusValues::Values().shieldActive = true;
    // God mode has to come first, because both counts only add up: after a shield hit they would
    // stay above zero and the god mode pass would fail. With god mode on, the wall uses up no
    // shield.
    for (const bool god : {true, false}) {
        AllStats::Global().godMode = god;
        LayWallAhead();
        Play("seconds 0.6\nexpect /states has \"GameState\"");
        EXPECT_EQ(shieldHits > 0, !god);
        EXPECT_EQ(broken > 0, !god);
    }
}

// Time stands still at scale 0, so the countdown cannot depend on scaled time. The text drops
// fractions: half a second after 00:12 there are 11.5 seconds left and it reads 00:11, and three
// seconds later 8.5 are left and it reads 00:08. After 11.5 seconds the screen is still up, and
// the next 0.6 seconds take it past the full 12.
TEST_F(Flow, TheDeathScreenCountsDownFromItsFullTimeAndThenEndsTheRun) {
    StartRun();
    The<DeathState>().deathScreenTimer = 12;
    HitAnEnemy();
    Play("until DeathState 2\nwithin 1 /texts has \"00:12\"\nseconds 0.5\nexpect /texts has \"00:11\"");
    EXPECT_EQ(Time::Scale(), 0);
    Play("seconds 3\nexpect /texts has \"00:08\"\nseconds 8\nexpect /states has \"DeathState\"");
    Play("within 0.6 /states lacks \"DeathState\"");
    EXPECT_FALSE(Live().HasRevived);
}

TEST_F(Flow, AReviveNeedsItsPrice) {
    StartRun();
    auto& death = The<DeathState>();
    AllStats::Global().HardCurrency = death.reviveCost - 1;
    HitAnEnemy();
    Play("until DeathState 2\nseconds 1\nexpect /buttons lacks \"Revive\"\nexpect /buttons has \"Close\"");
    // Calls the handler directly although the button is hidden, so the handler has to check the
    // price itself.
    death.OnClickReviveWithHard();
    Play("frames 2\nexpect /states has \"DeathState\"");
}

// Goes through the three answers, revive, advert and leave, once with the keyboard and once with a
// controller. Every answer gets a new death, since an accepted one closes the screen.
TEST_F(Flow, TheKeysOrAControllerAnswerTheDeathScreenButHammeringBuysNothing) {
    struct Case {
        const char *revive, *advert, *leave;
    };
    const Case cases[] = {{"key press 1", "key press 2", "key press Return"},
                          {"button down West\nframes 1\nbutton up West", "button down North", "button down Start"}};
    for (const auto& [revive, advert, leave] : cases) {
        SCOPED_TRACE(revive);
        const auto die = [&](int crystals) {
            Quit();
            StartRun();
            AllStats::Global().HardCurrency = crystals;
            HitAnEnemy();
        };
        die(100);
        // Fifteen rounds of 0.2 seconds hammer the revive key through the crash and into the death
        // screen. The crystals must still be 100, and the same key works after one second of rest.
        for (int press = 0; press < 15; ++press)
            Play(fmt::format("{}\nkey press Space\nbutton down\nseconds 0.2\nbutton up", revive));
        Play("expect /buttons has \"Revive\"\nseconds 1");
        EXPECT_EQ(AllStats::Global().HardCurrency, 100);
        Play(fmt::format("{}\nuntil GameState 0.1", revive));
        EXPECT_EQ(AllStats::Global().HardCurrency, 100 - The<DeathState>().reviveCost);

        die(0);
        // Without crystals the revive key leaves the screen open, so the advert key can still be
        // tried on the same death.
        Play(fmt::format("until DeathState 2\nseconds 1\n{}\nframes 2\nexpect /states has \"DeathState\"", revive));
        Play(fmt::format("{}\nuntil GameState 7", advert));

        die(0);
        Play(fmt::format("until DeathState 2\nseconds 1\n{}\nwithin 0.1 /states lacks \"DeathState\"", leave));
    }
}

// A press aimed at the run or the crash must not dismiss the death screen. Four ways to leave it
// are tried three ways: hammered through the crash, held through it, and, for Escape, pressed
// again shortly after the screen opens. Each time the screen must remain and then accept a press
// after a rest.
TEST_F(Flow, EndRunTakesNoPressMeantForTheCrash) {
    const auto current = [this] { return Driver().State()["states"].back().get<std::string>(); };
    const auto die = [&](bool fromTheRun) {
        Quit();
        StartSafeStage();
        AllStats::Global().HardCurrency = 100;
        // A wall does not crash the ship while god mode is on.
        AllStats::Global().godMode = false;
        if (fromTheRun)
            LayWallAhead();
        else
            HitAnEnemy();
    };
    // Expects the screen to be still open with its three choices, then lets 0.6 seconds pass
    // without input and presses once. That press must end the run without spending crystals. An
    // ASSERT in here leaves only this lambda, not the whole test.
    const auto standsThenEnds = [&](const std::string& press) {
        ASSERT_EQ(current(), "DeathState");
        Play("expect /buttons has \"Revive\"\nexpect /buttons has \"ReviveWithAd\"\nexpect /buttons has \"Close\"");
        Play(fmt::format("seconds 0.6\n{}\nwithin 0.1 /states has \"EndRunState\"", press));
        EXPECT_EQ(AllStats::Global().HardCurrency, 100);
    };

    struct Case {
        std::string press, down, up;
        bool fromTheRun; ///< else from the crash's first frame, since Escape, Start and Back would pause the run
    };
    const Case cases[] = {
        {"key press Return", "key down Return", "key up Return", true},
        {"key press Escape", "key down Escape", "key up Escape", false},
        {"button down Start\nframes 1\nbutton up Start", "button down Start", "button up Start", false},
        {"button down Back\nframes 1\nbutton up Back", "button down Back", "button up Back", false}};
    for (const auto& [press, down, up, fromTheRun] : cases) {
        SCOPED_TRACE(press);
        // Hammered every 50 to 83 ms until the death screen has stood for two seconds.
        die(fromTheRun);
        // Counted in frames at 60 a second: the screen's own delay plus two seconds.
        const int standing = static_cast<int>((The<DeathState>().predelay + 2) * 60);
        int frames = 0;
        int opened = -1;
        // The gap runs through 0, 1 and 2, so a round lasts 3, 4 or 5 frames and the presses do
        // not fall into one fixed rhythm. While opened is -1 the death screen has not been seen.
        // Once it has, the loop goes on for the standing time.
        for (int gap = 0; opened < 0 || frames < opened + standing; gap = (gap + 1) % 3) {
            Play(fmt::format("{}\nframes {}", press, 2 + gap)); // the press takes a frame
            frames += 3 + gap;
            ASSERT_NE(current(), "EndRunState") << "after " << frames << " frames";
            ASSERT_LT(frames, 600) << "no crash";
            if (opened < 0 && current() == "DeathState")
                opened = frames;
        }
        standsThenEnds(press);

        // Held through the crash, then let go and pressed again at once.
        die(fromTheRun);
        Play(down);
        // The key is down for a second after the buttons appear, and the new press comes 0.2
        // seconds after its release. That press must do nothing, so the rest counts from the last
        // input and not from the opening of the screen.
        Play(fmt::format("within 4 /buttons has \"Close\"\nseconds 1\n{}\nseconds 0.2\n{}\nframes 2", up, press));
        standsThenEnds(press);
    }

    // Meant to pause, as the ship hits and again once the screen has stood for a moment.
    die(false);
    Play("key press Escape\nwithin 2 /buttons has \"Close\"\nseconds 0.3\nkey press Escape\nframes 2");
    standsThenEnds("key press Escape");
}

// Backspace ends the run from the pause menu but must do nothing while the options are open.
// Escape then returns from the options to the pause, where EndRun is on offer and the second
// Backspace works.
TEST_F(Flow, AKeyEndsAPausedRunButNotThroughTheOptions) {
    StartRun();
    Play("key press Escape\nseconds 1\nclick Options\nseconds 1\nkey press Backspace\nkey press Escape\nseconds 1");
    Play("expect /buttons has \"EndRun\"\nkey press Backspace\nwithin 0.1 /states lacks \"PauseState\"");
    Play("expect /states lacks \"GameState\"");
}

TEST_F(Flow, AHitInTheFrameOfAPauseEndsTheRun) {
    StartSafeStage();
    // Asks for the pause from inside the crash event, which puts both into the same frame.
    HalcynEvents::Subscribe(listener, Event::OnCrash, [] { The<GameState>().OnClickPause(); });
    HitAnEnemy();
}

// Right stays down from the crash until after the revive. The ship must not move on the death
// screen, yet has to follow the held key within ten frames of reviving. God mode then carries the
// run through ten seconds, and the second crash must go by without another death screen.
TEST_F(Flow, ARevivedRunIsSteeredAgainAndEndsAtItsNextCrash) {
    StartSafeStage();
    const int& deathScreens = Count(Event::OnDeath);
    HitAnEnemy();
    Play("key down Right\nuntil DeathState 2\nexpect /run/shipX 0\nseconds 1\nclick Revive\nframes 10\nkey up Right");
    EXPECT_GT(ShipX(), 0.3);
    EXPECT_EQ(Time::Scale(), 1);

    AllStats::Global().godMode = true;
    Play("seconds 10\nexpect /states has \"GameState\"");
    HitAnEnemy();
    Play("within 2 /states lacks \"CrashState\"");
    EXPECT_EQ(deathScreens, 1);
}

TEST_F(Flow, AReviveInsideAnEnemyClearsIt) {
    // The wall is laid during the death screen, from 0.6 behind the ship to 1.0 ahead of it. The
    // revived ship must still be flying half a second later.
    for (const float distance : {-0.6f, 0.0f, 0.7f, 1.0f}) {
        SCOPED_TRACE(distance);
        Quit();
        StartRun();
        AllStats::Global().HardCurrency = 100;
        HitAnEnemy();
        Play("until DeathState 2\nseconds 1");
        LayWallAhead(distance);
        Play("frames 2\nclick Revive\nseconds 0.5\nexpect /states has \"GameState\"");
    }
}

TEST_F(Flow, TheSameSeedAndInputGiveTheSameRun) {
    // Records the run's state as text once a second for 20 seconds under autopilot. Each flight
    // has its own data folder, so nothing saved by an earlier one can change the next. Seed and
    // folder are set after Quit and before the new run starts.
    const auto fly = [this](std::uint64_t seed, const char* folderName) {
        Quit();
        options.seed = seed;
        options.dataFolder = folder.Path() / folderName;
        StartRun();
        Play("autopilot on");
        std::string trace;
        for (int second = 0; second < 20; ++second) {
            Play("seconds 1");
            trace += Driver().State()["run"].dump();
        }
        return trace;
    };
    const std::string first = fly(5, "a");
    EXPECT_EQ(fly(5, "b"), first);
    // A different seed must change the trace, otherwise the equality above would prove little.
    EXPECT_NE(fly(6, "c"), first);
}

} // namespace
} // namespace Morvale::Halcyn::Testing
