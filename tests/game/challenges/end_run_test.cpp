/*
 * Plays scripted runs to their end and checks what the end-of-run popup shows, what reaches the
 * profile, and when a replay costs energy. Each test prepares the profile or the challenges, ends
 * the run, drives the popup by clicks, keys or direct calls, and then compares its texts and the
 * saved values. Profile and run statistics are shared state that the game keeps changing, so the
 * starting amounts are read just before the step that is meant to change them.
 */
#include "challenge_fixture.h"

#include "data/profile/refills.h"
#include "engine/canvas/inspection.h"
#include "engine/canvas/layouts.h"
#include "engine/canvas/rich_text.h"
#include "framework/notifications_mediator.h"
#include "game/challenges/end_run_state.h"
#include "ui/dialogs/new_dialog_boxes.h"
#include "ui/panels/menu_transitions.h"

namespace Morvale::Halcyn::Testing {
namespace {

using namespace Game;

class EndRunTest : public ChallengeFixture {
protected:
    static EndRunState& Popup() { return The<EndRunState>(); }

    // Levels and difficulty are written before the stage starts, so the run begins on Normal with
    // 5 levels already earned on Easy. The recap's level text counts those in.
    void StartOnNormal() {
        Play("veteran");
        Profile().playerLevel[DifficultyLevel::Easy] = 5;
        Profile().Difficulty = static_cast<int>(DifficultyLevel::Normal);
        StartSafeStage();
    }

    /// The second is drawn at the stage's end, when the first has earned a level that is not paid yet.
    void CompleteTwoChallenges() {
        CompleteChallenge();
        // The next challenge has to take the finished one's place first; otherwise the second call
        // would meet a challenge that is already completed.
        ASSERT_TRUE(Driver().RunUntil([] { return !Challenge::CurrentIsCompleted(); }, 40));
        CompleteChallenge();
    }
};

/// The frames of the recap after which it is skipped; the last is past its end.
class RecapTest : public EndRunTest, public testing::WithParamInterface<int> {};

TEST_P(RecapTest, ShowsExactlyWhatIsPaidWhereverItIsSkipped) {
    Play(R"(patch /inventory/purchasesNonConsumable ["softx2"])");
    StartOnNormal();
    Profile().playerLevel[DifficultyLevel::Normal] = 18;
    // A copy taken while the first challenge is current, because Current() stands for a later one
    // by the time the pay is worked out.
    const ChallengeReward rewards = Current().Rewards;
    CompleteTwoChallenges();

    const int soft = Profile().SoftCurrency, hard = Profile().HardCurrency;
    Play("key press Escape\nuntil PauseState 1\nframes 2");
    // Written during the pause, so that nothing collected in flight changes it before the run
    // ends.
    AllStats::CurrentRun().compoundCollectedSoft.single = 151;
    Play("click EndRun\nuntil EndRunState 1");
    EXPECT_EQ(Popup().softGatheredText->Text(), "452"); // 226.5 is cut before it is doubled

    Play(fmt::format("frames {}", GetParam()));
    // At the latest skip the recap may have finished by itself, and then there is nothing left to
    // close.
    if (!Popup().IsDone())
        Popup().TryClose();
    ASSERT_TRUE(Driver().RunUntil([] { return Popup().IsDone(); }, 0.3));

    // One 2 is for the two challenges, the other for the doubling purchase. Both are paid at level
    // 18, as neither new level counts before the payout. The purchase leaves hard currency alone,
    // so that sum has a single 2.
    const int paid = 452 + 2 * 2 * rewards.GetSoftReward(18);
    EXPECT_EQ(Popup().totalSoftRewards->Text(), std::to_string(paid));
    // 5 on Easy plus 18 + 2 on Normal.
    EXPECT_EQ(Popup().levelText->Text(), "25");
    Play(R"(expect /texts has "Hard is open!")");
    Play("seconds 0.4");
    // A reward that has counted over leaves the row; none stays behind as a hole in it.
    for (Object& reward : Popup().rewardsLayout->GetObject().Children()) {
        if (reward.ActiveSelf()) {
            EXPECT_FALSE(Inspection::Find("Rewards/" + reward.name).empty()) << reward.name;
        }
    }
    Play("click Close\nwithin 5 /states has \"MainMenu\"\nseconds 2");
    EXPECT_EQ(Profile().SoftCurrency.Value(), soft + paid);
    EXPECT_EQ(Profile().HardCurrency.Value(), hard + 2 * rewards.GetHardReward(18));
    EXPECT_EQ(Profile().playerLevel[DifficultyLevel::Normal].Value(), 20);
}

// In the strikes, in the count, about the poll, between the challenges, in the progress, in the unlock.
INSTANTIATE_TEST_SUITE_P(Skips, RecapTest, testing::Values(30, 185, 227, 228, 229, 240, 253, 500, 540, 700));

TEST_F(EndRunTest, ObjectivesMetInEarlierRunsArePartOfTheRecap) {
    StartSafeStage();
    Restore({{distance, 5, true}, {coins, 1, true}, {seconds, 20, false}});
    EndRun();
    Play("seconds 0.5\nclick Replay\nuntil LoadingGameState 5\nlaunch");
    // Keeps the ship flying beyond the 20 seconds that the one open objective asks for.
    Profile().godMode = true;
    Play("seconds 27");
    EndRun();
    Play(R"(seconds 0.3
            expect /texts has "Collect 1 coin in one run"
            expect /texts has "Survive 20 seconds in one run"
            expect /buttons has "Skip")");
}

TEST_F(EndRunTest, AReplayCostsOnePointOfEnergyAndOnlyWhenItStarts) {
    StartOnNormal();
    Profile().Energy = 0;
    EndRun();
    Play("seconds 0.5\nexpect /buttons lacks \"Replay\"");

    Profile().Energy = 3;
    Play("frames 1");
    UI::MenuTransitions::FadeIn();
    // The fade is still running, so this click must be ignored and the 3 points stay.
    Popup().OnClickReplay();
    EXPECT_EQ(Profile().Energy.Value(), 3);

    Play("seconds 1\nclick Replay");
    // A second click while the replay is already starting must not be charged: 3 becomes 2, not 1.
    Popup().OnClickReplay();
    Play("until LoadingGameState 5\nlaunch");
    EXPECT_EQ(Profile().Energy.Value(), 2);
}

TEST_F(EndRunTest, AReplayFromATankThatHasLongBeenFullIsPaidAndAnnouncesTheRefill) {
    StartOnNormal();
    EndRun();
    Play("clock 3600\nseconds 0.5");
    ASSERT_EQ(Profile().Energy.Value(), Profile().EnergyMax.Value());
    int announced = 0;
    NotificationsMediator::Instance().simpleNotificationEvent.Connect(
        listener, [&](int delay, const NotificationTexts&, NotificationProfile, bool) { announced = delay; });
    Play("click Replay\nuntil LoadingGameState 5");
    EXPECT_EQ(Profile().Energy.Value(), Profile().EnergyMax.Value() - 1);
    // The full interval is announced; time spent with a full tank does not shorten the wait for
    // the next point.
    EXPECT_EQ(announced, EnergyIncrementer::Instance().secondsBeforeEachGain);
}

TEST_F(EndRunTest, AKeyMeantForADialogOrPressedOnTheWayOutBuysNoReplay) {
    StartOnNormal();
    EndRun();
    Profile().Energy = 3;
    UI::NewDialogBoxes::ShowDialog("INGAME_GAMEOVER_ADFAILED");
    Play("seconds 1\nkey press Return\nseconds 1\nclick Close");
    // With the transition over, a busy menu can no longer be what stops the second Return.
    ASSERT_TRUE(Driver().RunUntil([] { return !UI::MenuTransitions::Busy(); }, 2));
    Play("key press Return\nuntil MainMenu 5");
    EXPECT_EQ(Profile().Energy.Value(), 3);
}

TEST_F(EndRunTest, AReplayOnEasyIsFreeAndAPayoutLeavesBoughtEnergyAlone) {
    StartSafeStage();
    Profile().Energy = 40;
    CompleteChallenge();
    EndRun();
    // The first Return must leave the popup open; the later ones lead on to the loading.
    Play("key press Return\nseconds 1\nexpect /states has \"EndRunState\"");
    Play("key press Return\nseconds 0.5\nkey press Return\nuntil LoadingGameState 5\nlaunch");
    EXPECT_EQ(Profile().Energy.Value(), 40);
    EXPECT_EQ(Profile().playerLevel.Total(), 1);
    EXPECT_FALSE(Challenge::CurrentIsCompleted());
}

} // namespace
} // namespace Morvale::Halcyn::Testing
