/*
 * Plays whole games from fixed seeds to measure whether runs can be survived and how the autopilot
 * behaves. Launch starts a new game for a seed and difficulty, and FlyThrough then runs it until
 * the player fails, a stage is passed or time runs out. The parameterised tests cover four
 * difficulties, while the others launch the lowest one themselves.
 */
#include "data/all_stats.h"
#include "enemies/enemy_blackboard.h"
#include "enemies/enemy_spawner.h"
#include "enemies/families/enemy_classic.h"
#include "engine/input/input.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/world/stage_manager.h"
#include "support/game_test.h"

#include <fmt/core.h>

namespace Morvale::Halcyn::Testing {
namespace {

class Fairness : public GameTest, public testing::WithParamInterface<int> {
protected:
    static constexpr int seeds = 10;

    void Launch(int seed, int difficulty) {
        Quit();
        options.seed = static_cast<std::uint64_t>(seed);
        options.dataFolder.reset();
        Play(fmt::format("veteran\ndifficulty {}\nlaunch", NameOf(allDifficultyLevels.at(difficulty))));
        // A failed ASSERT leaves only this helper, so the calling test carries on.
        ASSERT_EQ(AllStats::Global().Difficulty.Value(), difficulty);
    }

    /// The stage in which the run ends, or the one after `stages` if it does not.
    int FlyThrough(int stages) {
        constexpr double longestStage = 60;
        const auto& manager = *FindInScenes<Game::StageManager>();
        Driver().RunUntil([&] { return !AllStats::Temporary().GameActive || manager.Stage() > stages; },
                          longestStage * stages);
        return manager.Stage();
    }
};

TEST_P(Fairness, TheAutopilotPassesThreeStagesWithMostSeeds) {
    int passes = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
        Launch(seed, GetParam());
        Play("autopilot on");
        passes += FlyThrough(3) > 3;
    }
    // Out of ten seeds, the two lower difficulties need nine passes and the two upper ones seven.
    EXPECT_GE(passes, GetParam() < 2 ? 9 : 7);
}

TEST_P(Fairness, AShipLeftAloneOutlivesTheCountdownButNotTheFirstStage) {
    for (int seed = 1; seed <= seeds; ++seed) {
        Launch(seed, GetParam());
        EXPECT_EQ(FlyThrough(1), 1) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDifficulty, Fairness, testing::Range(0, 4));

TEST_F(Fairness, TheAutopilotGoesOutOfItsWayForCoinsOnAClearRoad) {
    const auto coins = [this](const char* autopilot) {
        Launch(1, 0);
        // With no patterns left to spawn, the two runs differ only in the autopilot.
        FindInScenes<Enemies::EnemySpawner>()->Blackboard().patternList.clear();
        int collected = 0;
        const Tracked counter;
        Subscribe(counter, Event::OnSoftCollected, [&] { ++collected; });
        Play(fmt::format("autopilot {}\nseconds 30", autopilot));
        return collected;
    };
    // Multiplying first keeps the integer division fine enough: 11 coins without the autopilot
    // give 55 / 4 = 13, so 14 are needed with it.
    EXPECT_GT(coins("on"), coins("off") * 5 / 4);
}

TEST_F(Fairness, TheAutopilotTakesAFifthOfASecondToReact) {
    Launch(1, 0);
    Play("autopilot on\nframes 20");
    FindInScenes<Enemies::EnemySpawner>()->MakeCubeEnemy(typeid(Enemies::EnemyClassic), 0, {0, 0.5f, 12});
    // Twelve frames make a fifth of a second at sixty a second; steering may begin only on the
    // thirteenth.
    for (int frame = 0; frame < 12; ++frame) {
        Driver().Frames(1);
        ASSERT_EQ(Input::Horizontal(), 0) << "frame " << frame;
    }
    Driver().Frames(1);
    EXPECT_NE(Input::Horizontal(), 0);
    Play("seconds 1\nexpect /states has \"GameState\"");
}

} // namespace
} // namespace Morvale::Halcyn::Testing
