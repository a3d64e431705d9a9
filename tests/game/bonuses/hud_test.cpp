/*
 * Runs the game's heads-up display under the scripted driver and checks what a player would see:
 * texts, buttons, opacity, fill amounts and icon places. A test starts a run, changes something
 * through an event, a statistic or simulated input, lets game time pass and then reads the scene.
 * Most waits are tuned to the display's animations, so a change to an animation's length can
 * require new numbers here. Events go through Raise where the test has no owner for them to name.
 */
#include "support/run_test.h"

#include "engine/animation/animator.h"
#include "engine/canvas/inspection.h"
#include "engine/canvas/widgets.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/challenges/challenge_completion_checker.h"
#include "game/hud/hud.h"
#include "game/hud/hud_bonuses.h"
#include "game/hud/hud_gauges.h"
#include "game/hud/hud_score.h"
#include "ui/panels/menu_transitions.h"

namespace Morvale::Halcyn::Testing {
namespace {

using namespace Game;

class HudTest : public RunTest {
protected:
    /// Has the bus tell its subscribers, whoever owns the event.
    template <class... Payload>
    static void Raise(EventKey<Payload...> event, std::type_identity_t<Payload>... values) {
        // The payload types are deduced from the event alone, since type_identity_t keeps the
        // values out of deduction. A string literal thus converts to the type the event declares
        // instead of clashing with it.
        InvokeUnmanaged(event, values...);
    }
    // The HUD's own object fills the event's object argument, so no pickup has to exist on the
    // road.
    static void CollectAs(BonusType type) { Raise(Event::OnSoftCollected, type, The<HUD>().GetObject()); }
    static bool IsAt(const LayoutRect& icon, const LayoutRect& place) {
        return glm::distance(icon.GetObject().Position(), place.GetObject().Position()) < 0.01f;
    }
};

TEST_F(HudTest, CountsDownThenBringsInTheScoreAndTheFilledSlots) {
    StartRun("equip");
    // Slots count from 0 and buttons from 1: slots 1 and 2 are the Bonus2 and Bonus3 that must be
    // missing below.
    AllStats::Global().SaveBonusSlots[1].bonusType = BonusType::Soft;
    AllStats::Global().SaveBonusSlots[2].bonusType = BonusType::MultiplicatedSoft;
    The<HUD_BonusCommon>().SetBonus();
    // Counted from the first sight of the 3, the checks fall at 1.1, 2.1 and 3.5 seconds. The
    // buttons must still be missing at 2.1, while the 1 is up.
    Play(R"(
        within 4 /texts has "3"
        seconds 1.1
        expect /texts has "2"
        seconds 1
        expect /texts has "1"
        expect /buttons lacks "Bonus1"
        seconds 1.4
        expect /buttons has "Bonus1"
        expect /buttons lacks "Bonus2"
        expect /buttons lacks "Bonus3"
        expect /buttons has "Bonus4"
        expect /overflowingTexts []
    )");
    EXPECT_TRUE(The<HUD_Score>().scoreText->GetObject().ActiveInHierarchy());
}

TEST_F(HudTest, GivesWayToThePauseAndTheDeathScreen) {
    StartSafeStage();
    const CanvasGroup& hud = *The<HUDActivator>().hud;
    Play("click Pause\nuntil PauseState 1");
    EXPECT_EQ(hud.alpha, 0);
    Play("click Resume\nuntil GameState 1");
    EXPECT_EQ(hud.alpha, 1);
    HitAnEnemy();
    // The extra second gives the display time to fade out after the death screen has come up.
    Play("until DeathState 5\nseconds 1");
    EXPECT_EQ(hud.alpha, 0);
    Play("click Revive\nuntil GameState 1");
    EXPECT_EQ(hud.alpha, 1);
}

TEST_F(HudTest, TheCountdownClearsAStuckFade) {
    StartRun();
    Driver().Seconds(1);
    UI::MenuTransitions::FadeOut();
    Driver().Frames(8);
    // With its animator disabled the fade cannot finish by itself, so a clear image afterwards is
    // the countdown's doing.
    The<SecurityScreenClearer>().fadeAnimator->SetEnabled(false);
    Play(R"(within 4 /texts has "3")");
    EXPECT_EQ(The<SecurityScreenClearer>().fadeImage->color.a, 0);
    EXPECT_FALSE(UI::MenuTransitions::Busy());
}

TEST_F(HudTest, PromptsTakeTurnsAndWaitOutAPause) {
    StartSafeStage();
    // Both prompts are raised before a frame passes, so the second has to queue behind the first.
    Raise(Event::OnTextPrompt, "first", "a");
    Raise(Event::OnTextPrompt, "second", "b");
    // Only 1.5 seconds of flight pass before the first check. If the 10 paused seconds counted
    // too, the first prompt would be long gone.
    Play(R"(
        seconds 1
        click Pause
        seconds 10
        click Resume
        seconds 0.5
        expect /texts has "first"
        expect /texts lacks "second"
        within 2 /texts has "second"
        expect /texts has "b"
        within 3 /texts lacks "second"
    )");
}

TEST_F(HudTest, AMetObjectiveStandsInForTheScoreOnce) {
    StartSafeStage();
    const auto& score = The<HUD_Score>();
    Invoke(The<ChallengeCompletionChecker>(), Event::OnObjectiveCompleted);
    Play("seconds 1\nexpect /texts has \"OBJECTIVE COMPLETE\"");
    const std::string frozen = score.scoreText->Text();
    // A thousand more on the distance would change the score's text if it were still being
    // updated, so an equal text shows that it is held.
    Live().compoundDistance += 1000;
    Invoke(The<ChallengeCompletionChecker>(), Event::OnObjectiveCompleted);
    Driver().Seconds(0.8);
    EXPECT_EQ(score.scoreText->Text(), frozen);

    // This is 2.6 seconds after the first completion but only 1.6 after the second. The message is
    // gone, so the second one did not start it afresh.
    Play("seconds 0.8\nexpect /texts lacks \"OBJECTIVE COMPLETE\"");
    EXPECT_NE(score.scoreText->Text(), frozen);
    EXPECT_EQ(ContextOf(score.scoreText->GetObject()).alpha, 1);
}

TEST_F(HudTest, APickupIsCountedAndPopsUpOutsideTheTutorial) {
    StartRun();
    Driver().Seconds(1);
    CollectAs(BonusType::Soft);
    // Set after the event, so the count must read exactly 7 whatever the event itself added. The
    // popup's +5 does not depend on this number.
    AllStats::CurrentRun().compoundCollectedSoft.single = 7;
    Play("frames 3\nexpect /texts has \"+5\"\nseconds 1");
    EXPECT_EQ(The<HUD_Soft>().softText->Text(), "7");
    EXPECT_FALSE(The<HUD_Score>().GetObject().FindInChildren<HUD_AnimatedScore>());

    // A default FTUE puts the profile back in the tutorial, where even a direct request must add
    // no popup.
    AllStats::Global().FTUE = {};
    The<HUD_Score>().DisplayAnimatedScore(5, Colors::white);
    EXPECT_FALSE(The<HUD_Score>().GetObject().FindInChildren<HUD_AnimatedScore>());
}

TEST_F(HudTest, PopupsOfPickupsInQuickSuccessionStandApart) {
    StartRun();
    Driver().Seconds(1);
    // A magnet brings several in one frame, and more before the first have gone.
    for (const int frames : {0, 0, 4, 0, 9}) {
        // The waits add up, so the five pickups come at frames 0, 0, 4, 4 and 13.
        Driver().Frames(frames);
        CollectAs(BonusType::Soft);
    }
    Play("frames 2");
    const std::vector<Object*> numbers = Inspection::Find("ScorePopup/Points");
    ASSERT_EQ(numbers.size(), 5);
    for (std::size_t one = 0; one < numbers.size(); ++one)
        for (std::size_t other = one + 1; other < numbers.size(); ++other) {
            // Two numbers cover each other only if the shared part is half a unit or more in both
            // directions, which is why the smaller side decides. Numbers that merely touch along
            // an edge pass.
            const Rect overlap = RectOf(*numbers[one]).WorldArea().Intersection(RectOf(*numbers[other]).WorldArea());
            EXPECT_LT(std::min(overlap.Size().x, overlap.Size().y), 0.5f) << one << " covers " << other;
        }
}

TEST_F(HudTest, TheSpeedGaugeFillsItsImagesInTurn) {
    StartSafeStage();
    auto& gauge = The<HUD_SpeedGauge>();
    EXPECT_EQ(gauge.speedText->Text(), "324");
    // This speed is worth two and a half images, whatever the maximum: with four images it is 2.5
    // / 4 of it, which fills two, half fills the third and leaves the last empty.
    Live().GroundSpeed = HUD_SpeedGauge::MaxVirtualSpeed() * 2.5f / static_cast<float>(gauge.NbImage());
    gauge.FillSpeedGauge();
    for (std::size_t index = 0; const float amount : {1.0f, 1.0f, 0.5f, 0.0f})
        EXPECT_NEAR(gauge.fillImages[index++]->fillAmount, amount, 1e-4f);
}

TEST_F(HudTest, ActiveIconsLineUpInTheOrderOfTheirFiring) {
    StartSafeStage("equip");
    auto& display = The<HUD_BonusDisplay>();
    const LayoutRect& magnet = *display.GetBonusByType(BonusType::Magnet)->rectTransform;
    const LayoutRect& shield = *display.GetBonusByType(BonusType::Shield)->rectTransform;

    // Key 2 fires the shield and key 1, five frames later, the magnet. The layout for two icons is
    // points[1], and its entries follow the order of firing.
    Play("seconds 0.5\nkey press 2\nframes 5\nkey press 1\nseconds 2.1");
    EXPECT_TRUE(IsAt(shield, *display.points[1].points[0]));
    EXPECT_TRUE(IsAt(magnet, *display.points[1].points[1]));

    // Once the shield has run out, its icon goes back to the base position and the magnet moves up
    // from second place to the single place of points[0].
    Play("within 6 /run/bonuses [\"Magnet\"]\nseconds 1.1");
    EXPECT_TRUE(IsAt(shield, *display.basePosition));
    EXPECT_TRUE(IsAt(magnet, *display.points[0].points[0]));
}

TEST_F(HudTest, TheSlowMotionIconStaysWhileOneIsInStock) {
    StartSafeStage();
    auto& stock = The<HUD_Slowmotion>();
    const LayoutRect& icon = stock.slowmotionImage->GetRect();
    CollectAs(BonusType::Slowmotion);
    // One slow motion ends just after another was collected, so the icon has to stay at its usable
    // place.
    Raise(Event::OnBonusExpired, BonusType::Slowmotion);
    Driver().Seconds(3.2);
    EXPECT_TRUE(IsAt(icon, *stock.usableTransform));

    // Called on the display directly, so the event's other subscribers see no activation. It uses
    // up the one in stock, and the next expiry sends the icon away.
    stock.OnBonusActivated(BonusType::Slowmotion);
    Raise(Event::OnBonusExpired, BonusType::Slowmotion);
    Driver().Seconds(3.2);
    EXPECT_TRUE(IsAt(icon, *stock.notUsableTransform));
}

} // namespace
} // namespace Morvale::Halcyn::Testing
