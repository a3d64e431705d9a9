/*
 * Flies the shipped tutorial with keys, stick, tilt or autopilot and checks which input meets a
 * stage, which hint is shown and how the tutorial hands over to the run. Stages are numbered from
 * 0, and most tests let the autopilot reach the one they need before they take over.
 */
#include "challenge_fixture.h"

#include "game/tutorial/tutorial.h"

namespace Morvale::Halcyn::Testing {
namespace {

using namespace Game;

class TutorialTest : public ChallengeFixture {
protected:
    // Waits for exactly this stage, so it works only forwards: a stage already passed would use up
    // the limit of 90 and fail.
    void FlyToStage(int stage) {
        Play("autopilot on");
        ASSERT_TRUE(Driver().RunUntil([stage] { return Tutorial::Stage() == stage; }, 90));
        Play("autopilot off");
    }
};

TEST_F(TutorialTest, OnlyWhatIsAskedForMeetsAStage) {
    Play("until GameState\nseconds 2\nkey down Right\nseconds 1\nkey up Right\nkey down Down\nseconds 1\nkey up Down");
    EXPECT_FALSE(Current().Completed());

    FlyToStage(2);
    // Three taps of 0.5 seconds come to 1.5, more than the single second that succeeds below, so
    // separate presses must not be added up.
    for (int tap = 0; tap < 3; ++tap)
        Play("key down Space\nseconds 0.5\nkey up Space\nseconds 0.1");
    EXPECT_FALSE(Current().Completed());
    Play("key down Space\nseconds 1");
    EXPECT_TRUE(Current().Completed());
    EXPECT_EQ(ChallengeMaker::savedChallenge().Count(), 0);
}

TEST_F(TutorialTest, TheHintsNameAControllerOnceOneIsConnected) {
    Play(R"(within 15 /texts has "Hold the left arrow, or drag to the left."
            expect /texts lacks "Push the stick to the left."
            axis 0
            within 1 /texts has "Push the stick to the left."
            expect /texts lacks "Hold the left arrow, or drag to the left.")");
    FlyToStage(2);
    Play(R"(within 3 /texts has "A"
            expect /texts lacks "SPACE"
            expect /overflowingTexts [])");
}

TEST_F(TutorialTest, FlyingThroughACubeRepeatsTheStageWithItsOwnDemonstration) {
    FlyToStage(3);
    const int& repeats = Count(Event::OnTutoEnemyThrough);
    // Left stays down, which keeps the ship out of the lane. It has to be let go before the
    // autopilot can fly the stage properly.
    Play("key down Left\nseconds 14");
    EXPECT_GE(repeats, 1);
    Play(R"(expect /texts has "Short taps line the ship up with a lane.")");
    EXPECT_EQ(Tutorial::Stage(), 3);
    Play("key up Left");
    FlyToStage(4);
}

TEST_F(TutorialTest, ARealChallengeSavedEarlierIsNotMarked) {
    // The game has to be running before the saved challenge is replaced.
    Driver();
    ChallengeMaker::savedChallenge() = ChallengeObjectiveStats(3);
    FlyToStage(1);
    EXPECT_FALSE(ChallengeMaker::savedChallenge()[0].completed);
}

TEST_F(TutorialTest, ItEndsTheRunEvenWhenItsLastStageEndsInAPause) {
    FlyToStage(6);
    Play("autopilot on");
    ASSERT_TRUE(Driver().RunUntil(Challenge::CurrentIsCompleted, 20));
    // The pause comes right after the last stage is met, so the end of the run must survive it and
    // follow soon after Resume.
    Play("key press Escape\nseconds 4\nclick Resume\nuntil EndRunState 1");
}

TEST_F(TutorialTest, ARunThatGoesOnCountsItsTimeOnceAndKeepsItsFirstChallenge) {
    Play("until GameState");
    Tutorial::Shipped().endAfter = false;
    FlyToStage(7);
    Profile().godMode = true;
    Play("within 10 /run/stage 1");
    const float time = Live().compoundTime;
    Play("seconds 2");
    // Time counted twice would have grown by about 4 here.
    EXPECT_NEAR(Live().compoundTime - time, 2, 0.05);

    // Serves as a mark on the current challenge: a replacement would bring a goal of its own.
    Current()[0].Goal = unreachable;
    Play("within 40 /run/stage 2");
    EXPECT_EQ(Current()[0].Goal, unreachable);
}

TEST_F(TutorialTest, AGyroscopeHasItsOwnStagesUntilItProvesDead) {
    // The tilt is reported but never changes, so the tilting hint gives way to the arrows and the
    // fallback is logged once.
    Play(R"(tilt 0
            until GameState
            within 1.5 /texts has "Tilt your device to the left."
            within 3 /texts has "Hold the left arrow, or drag to the left.")");
    EXPECT_EQ(log.Take("forcing analog"), 1);
}

} // namespace
} // namespace Morvale::Halcyn::Testing
