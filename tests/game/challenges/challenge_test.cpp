/*
 * Checks the life of a challenge of three objectives: drawing it, saving and restoring it, meeting
 * or buying its objectives, and showing them on screen. Most tests put a known challenge in place
 * with Restore, which writes the saved form and has the maker load it, then change statistics or
 * play and read the result from Current or from the saved copy. Goals are picked so that a value
 * tells where it came from, such as 111 for a restored objective. The strike-through of texts is
 * tested by itself, without a run.
 */
#include "challenge_fixture.h"

#include "framework/events/halcyn_object_extensions.h"
#include "framework/localization/localization_manager.h"
#include "game/challenges/challenge_completion_checker.h"
#include "game/challenges/rewards_givers.h"
#include "game/challenges/strike_through.h"

#include <set>

namespace Morvale::Halcyn::Testing {
namespace {

using namespace Game;
using ChallengeTest = ChallengeFixture;

std::set<int> CurrentIndices() {
    std::set<int> indices;
    // Being a set, it drops repeats, so a size of 3 also shows that the objectives differ.
    for (const ChallengeObjective* objective : *Challenge::current())
        indices.insert(objective->index);
    return indices;
}

TEST_F(ChallengeTest, EveryLevelOfEveryDifficultyDrawsThreeFreshCompatibleObjectives) {
    StartRun();
    ChallengeMaker::OnNewChallenge().DisconnectAll(); // no frame passes that would clear old lines away
    Profile().playerLevel[DifficultyLevel::Easy] = 2;
    for (const DifficultyLevel difficulty : allDifficultyLevels) {
        Difficulty::SetCurrent(difficulty);
        for (int draw = 0; draw < 240; ++draw) {
            // Levels 0 to 59 each come up four times for every difficulty.
            const int level = draw % 60;
            Profile().playerLevel[difficulty] = level;
            // Taken before the new draw replaces the challenge, to compare the two.
            const std::set<int> previous = CurrentIndices();
            The<ChallengeMaker>().MakeOrLoadChallenge(true);

            for (int slot = 0; slot < 3; ++slot) {
                const ChallengeObjective& objective = Current()[slot];
                ASSERT_GT(objective.Goal, 0) << objective.name;
                ASSERT_FALSE(objective.bonusNeeded) << objective.name;
                ASSERT_GE(level, objective.minLevel()) << objective.name;
                // A beginner may be given an objective again; after that, one from the challenge
                // just replaced must not return.
                ASSERT_TRUE(Profile().playerLevel.Beginner() || !previous.contains(objective.index));
                // The neighbour wraps round, so the three slots compare the pairs 0 and 1, 1 and
                // 2, and 2 and 0, which is every pair.
                const auto shared = objective.flags & Current()[(slot + 1) % 3].flags;
                // Holds if the two share no flag or only MultiRun; a further flag in common would
                // show up in the result.
                ASSERT_EQ(shared | ChallengeFlags::MultiRun, ChallengeFlags::MultiRun) << objective.name;
            }
        }
    }
}

TEST_F(ChallengeTest, TheListsUseEveryStatisticAndHaveTextsThatCanBeStruck) {
    StartRun();
    std::set<std::string> used, keys;
    for (const ChallengeObjectives* list : Difficulty::GetAllData<ChallengeObjectives>())
        for (const ChallengeObjective& objective : list->objectives) {
            used.insert(objective.statListenedTo);
            keys.insert({objective.key + "_SINGULAR", objective.key + "_PLURAL"});
        }
    // Looks the other way round, from the counters to the lists: a named statistic that no
    // objective uses fails here, except those whose label starts with TUTO.
    for (const RunStats::Counter& counter : RunStats::Counters())
        if (ChallengeCompletionChecker::IsNamedStat(counter.label) && !counter.label.starts_with("TUTO")) {
            EXPECT_TRUE(used.contains(std::string(counter.label))) << counter.label;
        }

    for (const std::string& language : LocalizationManager::Languages()) {
        LocalizationManager::SwitchLanguage(language);
        for (const std::string& key : keys) {
            // The number 77 must show up in the text, so a translation that leaves out its
            // placeholder is caught in any language.
            const std::string text = Localize(key, 77);
            ASSERT_NE(text.find("77"), std::string::npos) << text;
            StrikeThrough strike(text);
            // Striking step by step until nothing is left must end in the same text as striking
            // everything at once.
            while (strike.Advance()) {
            }
            EXPECT_EQ(strike.Text(), StrikeThrough::Whole(text));
        }
    }
}

TEST(StrikeThroughTest, ASpanKeepsItsColourUntilItIsStruckEvenAtTheEndOfTheText) {
    const auto struck = [](std::string text) { return "<color=#4d4d4d><s>" + text + "</s></color>"; };
    StrikeThrough strike("a<color=red>éb</color>");
    // Each step strikes one character, not one byte: é takes two bytes in UTF-8 but a single step.
    // The struck part grows at the front while the rest keeps its colour, so after the third step
    // the red span is empty but still there.
    for (const std::string& expected : {struck("a") + "<color=red>éb</color>", struck("aé") + "<color=red>b</color>",
                                        struck("aéb") + "<color=red></color>"}) {
        ASSERT_TRUE(strike.Advance());
        EXPECT_EQ(strike.Text(), expected);
    }
    // The call that finds nothing more to strike also removes the empty span.
    EXPECT_FALSE(strike.Advance());
    EXPECT_EQ(strike.Text(), struck("aéb"));
    // Three tags are opened and none closed. The expression covers both the constructor and the
    // first step, so either may throw.
    EXPECT_THROW(StrikeThrough("<b><s><b>x").Advance(), std::invalid_argument);
}

TEST_F(ChallengeTest, ASavedChallengeIsRestoredUnlessItIsDamagedOrDone) {
    StartRun();
    Restore({{distance, 111, false}, {coins, 222, true}, {bounces, 333, false}});
    // Each difficulty keeps its own challenge: Normal does not show the restored one, and going
    // back to Easy brings it up again.
    Difficulty::SetCurrent(DifficultyLevel::Normal);
    EXPECT_NE(Current()[0].Goal, 111);
    Difficulty::SetCurrent(DifficultyLevel::Easy);
    EXPECT_EQ(Current()[0].Goal, 111);
    EXPECT_TRUE(Current()[1].Completed);

    // In order: an index beyond the list, one below it, the same objective twice, too few
    // objectives, and a challenge already done.
    const std::vector<std::vector<ObjectiveSummary>> unusable{
        {{distance, 111, false}, {9999, 222, false}, {bounces, 333, false}},
        {{distance, 111, false}, {-1, 222, false}, {bounces, 333, false}},
        {{distance, 111, false}, {distance, 111, false}, {bounces, 333, false}},
        {{distance, 111, false}},
        {{distance, 111, true}, {coins, 222, true}, {bounces, 333, true}}};
    for (const auto& summaries : unusable) {
        Restore(summaries);
        // Each of these starts with the goal 111, so another goal shows that a new challenge was
        // drawn.
        EXPECT_NE(Current()[0].Goal, 111);
        EXPECT_EQ(CurrentIndices().size(), 3u);
        // The replacement must have been saved as well, or the unusable one would be loaded again
        // next time.
        EXPECT_EQ(ChallengeMaker::savedChallenge()[2].objectiveIndex, Current()[2].index);
    }
}

TEST_F(ChallengeTest, AProfileThatIsLoadedBringsItsOwnChallenge) {
    StartRun();
    // The last number before the field is the objective's place, so the change must show in
    // Current()[1].
    Play("patch /globalStats/<CurrentChallenges>k__BackingField/value/0/value/1/objectiveGoal 4321");
    EXPECT_EQ(Current()[1].Goal, 4321);
    Play("patch /globalStats/<CurrentChallenges>k__BackingField/value/0/value/1/completed true");
    EXPECT_TRUE(Current()[1].Completed);
}

TEST_F(ChallengeTest, AListWithNothingThatFitsStillGivesAChallenge) {
    StartRun();
    for (ChallengeObjective& objective : ChallengeMaker::objectivesList().objectives)
        objective.flags = ChallengeFlags::Distance;
    The<ChallengeMaker>().MakeOrLoadChallenge(true);
    EXPECT_EQ(log.Take("No objective of Easy fits"), 2);
    EXPECT_EQ(CurrentIndices().size(), 3u);
}

TEST_F(ChallengeTest, OnlyAMultiRunObjectiveCountsEarlierRuns) {
    StartRun();
    Restore({{coins, 300, false}, {totalCoins, 300, false}, {bounces, unreachable, false}});
    const int& objectivesMet = Count(Event::OnObjectiveCompleted);
    // Earlier runs brought 200 and this one 100. Together they meet the goal of 300, but only for
    // totalCoins; the plain coins objective sees 100.
    AllStats::CurrentRun().coinsCollected.multi = 200;
    AllStats::CurrentRun().coinsCollected.single = 100;
    Play("frames 3");
    EXPECT_FALSE(Current()[0].Completed);
    EXPECT_TRUE(ChallengeMaker::savedChallenge()[1].completed);
    EXPECT_EQ(objectivesMet, 1);
}

TEST_F(ChallengeTest, BuyingTheLastObjectiveTakesItsWholePriceAndPaysNoEnergy) {
    constexpr int price = 220;
    Play("veteran\nuntil MainMenu\nseconds 1");
    Restore({{distance, 100, true}, {coins, 100, true}, {bounces, 100, false}});
    // Read before the purchase, since completing the challenge brings in another one with its own
    // rewards.
    const int reward = Current().Rewards.GetSoftReward(0);
    // One coin short: the click must neither take coins nor complete anything.
    Profile().SoftCurrency = price - 1;
    Play("frames 2\nclick BuyObjective\nseconds 1");
    EXPECT_EQ(Profile().SoftCurrency.Value(), price - 1);
    EXPECT_FALSE(Current().Completed());

    Profile().SoftCurrency = price;
    Play("key press Escape\nuntil MainMenu 2\nseconds 1\nclick BuyObjective\nseconds 3");
    // The price takes the whole 220 and leaves 0, so what remains is exactly the reward.
    EXPECT_EQ(Profile().SoftCurrency.Value(), reward);
    EXPECT_EQ(ChallengeRewardsGiver::softEarnedLast(), reward);
    EXPECT_EQ(ChallengeRewardsGiver::energyEarnedLast(), 0);
    EXPECT_EQ(Profile().playerLevel.Total(), 1);
}

TEST_F(ChallengeTest, TheObserverCountsWhatHappensOnlyWhileTheShipFlies) {
    StartSafeStage();
    Restore({{distance, unreachable, false}, {coins, unreachable, false}, {bounces, unreachable, false}});
    RunStats& stats = AllStats::CurrentRun();
    Play("key down Down\nframes 30\nkey up Down\nframes 30\nkey down Down\nframes 30\nkey up Down\nframes 1");
    EXPECT_EQ(stats.timesBraked.single, 2);
    // Two presses of 30 frames make 60 frames, one second. The margin of 0.05 leaves room for
    // about three frames.
    EXPECT_NEAR(stats.timeBraking.single, 1, 0.05);
    EXPECT_NEAR(stats.totalDistance.single, Live().compoundDistance, 0.01);
    EXPECT_EQ(stats.distanceOnEdges.single, 0);

    for (int frame = 0; frame < 3; ++frame) {
        // The flag is set anew before each frame, and three frames must count as three bounces.
        Live().BouncedThisFrame = true;
        Play("frames 1");
    }
    EXPECT_EQ(stats.timesBounced.single, 3);

    Play("key press Escape\nuntil PauseState 1");
    // Copied by value, because stats is a reference to the live figures and would move along with
    // them.
    const float time = stats.timeElapsed.single;
    const int grazes = stats.enemiesGrazed.single;
    // The event still goes out during the pause; the observer must not count it.
    InvokeUnmanaged(Event::OnNearEnemy, The<ChallengeMaker>().GetObject());
    Play("seconds 1");
    EXPECT_EQ(stats.timeElapsed.single, time);
    EXPECT_EQ(stats.enemiesGrazed.single, grazes);
}

TEST_F(ChallengeTest, TheHudShowsTheObjectivesBetweenStagesOrWhenTheyAreLocked) {
    StartRun();
    // The ship has to survive into the second stage without being steered.
    Profile().godMode = true;
    Play(R"(within 1 /texts has "CHALLENGE"
            within 10 /run/stage 1
            expect /texts lacks "CHALLENGE"
            within 40 /texts has "CHALLENGE")");
    // While locked, the objectives must still be on screen a second into stage 2, though they were
    // gone in stage 1.
    Profile().ObjectivesLocked = true;
    Play("within 10 /run/stage 2\nseconds 1\nexpect /texts has \"CHALLENGE\"");
}

} // namespace
} // namespace Morvale::Halcyn::Testing
