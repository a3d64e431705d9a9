/*
 * Checks how the world moves on during a run: stages and their environments, the road pieces, the
 * dead zone and the upgrade tables of the ships. Most tests start a stage, advance it until a
 * condition holds or a time is up, and compare the live values with the difficulty's data. Others
 * call an object directly with chosen numbers, where a played run would not reach the edge case
 * reliably.
 */
#include "data/difficulty/difficulty.h"
#include "engine/canvas/sprite.h"
#include "game/ship/ship_blackboard.h"
#include "game/world/environment.h"
#include "game/world/stage_manager.h"
#include "game/world/world.h"
#include "game/world/world_blackboard.h"
#include "support/run_test.h"

#include <gmock/gmock.h>

namespace Morvale::Halcyn::Testing {
namespace {

using namespace Game;
using WorldTest = RunTest;

// Plays the first stage on each difficulty and records what is announced. The spawner's end has to
// be heard first, while the order of the other two messages is left open.
TEST_F(WorldTest, StagesReachTheSpawnersFirstAndGrowFasterOnEveryDifficulty) {
    for (const DifficultyLevel level : allDifficultyLevels) {
        SCOPED_TRACE(NameOf(level));
        Quit();
        StartSafeStage(fmt::format("difficulty {}", NameOf(level)));

        std::vector<std::string> heard;
        // Starts with the present time, so times[1] is the first stage change and the difference
        // between them is the length of a stage.
        std::vector<float> times{Time::Elapsed()};
        HalcynEvents::Subscribe(listener, Event::OnSpawnerStageTransition,
                                [&](bool begins, float) { heard.push_back(begins ? "spawner end" : "spawner begin"); });
        HalcynEvents::Subscribe(listener, Event::OnTextPrompt,
                                [&](const std::string& line, const std::string&) { heard.push_back(line); });
        HalcynEvents::Subscribe(listener, Event::OnPlayerStage, [&](bool) { times.push_back(Time::Elapsed()); });
        const float firstSpeed = Live().GroundSpeed;
        ASSERT_TRUE(Driver().RunUntil([] { return The<StageManager>().Stage() == 2; }, 60));

        EXPECT_THAT(heard, testing::UnorderedElementsAre("spawner end", "spawner begin", "STAGE 1 CLEAR"));
        EXPECT_EQ(heard.front(), "spawner end");
        EXPECT_NEAR(times[1] - times[0], Difficulty::GetData<WorldBlackboard>().stageTime, 0.1);
        // At the moment the stage number changes the transition is exactly complete. Two frames
        // later its progress must be cleared.
        EXPECT_EQ(Live().stageTransitionProgress, 1);
        Play("frames 2");
        EXPECT_FALSE(Live().stageTransitionProgress);
        // The ground speed grows by about 8 percent a stage: from 100 it would have to reach
        // between 106.5 and 109.5.
        EXPECT_NEAR(Live().GroundSpeed / firstSpeed, 1.08, 0.015);
    }
}

TEST_F(WorldTest, TheRingOfEnvironmentsTurnsAndANewRunPutsItBack) {
    StartSafeStage();
    const auto& ring = Difficulty::GetData<EnvironmentsList>().environments;
    // Goes one stage past the end of the ring to see it wrap. In a ring of five, stage 6 gives
    // index (6 - 1) % 5 = 0, the first environment again, now with its second enemy list.
    for (std::size_t stage = 1; stage <= ring.size() + 1; ++stage) {
        auto& stages = The<StageManager>();
        ASSERT_TRUE(Driver().RunUntil([&] { return stages.Stage() == static_cast<int>(stage); }, 60));
        const Environment& current = Environment::Current();
        EXPECT_EQ(ring[(stage - 1) % ring.size()], &current);
        EXPECT_EQ(&current.CurrentEnemyPattern(),
                  stage > ring.size() ? &current.enemySecondList : &current.enemyFirstList);
        EXPECT_NEAR(current.roadEdgeMaterial->MainColor().r, current.roadEdgeColor.r, 0.05);
    }
    EXPECT_EQ(ring[1], &Environment::Next());
    // Another difficulty keeps its own place in its own ring, so it must still stand at its first
    // environment.
    auto& other = Difficulty::GetData<EnvironmentsList>(DifficultyLevel::Extreme);
    EXPECT_EQ(other.environments[0], &other.CurrentOrDefault());

    // Ending the run and launching again must undo the turn of the ring, the second passage and
    // the speed gained.
    Play("key press Escape\nseconds 1\nclick EndRun\nlaunch");
    EXPECT_EQ(ring[0], &Environment::Current());
    EXPECT_FALSE(ring[0]->isSecondPassage);
    EXPECT_EQ(Live().StageExtraSpeed, 0);
}

TEST_F(WorldTest, TheRoadAlwaysReachesFromBehindTheCameraPastTheSpawner) {
    StartSafeStage();
    const int& wraps = Count(Event::OnReplaceGround);
    const World& world = The<World>();
    const float halfPiece = static_cast<float>(world.pieceSize) / 2;
    // Goes on until there have been more replacements than there are pieces, and checks the road
    // after every frame.
    while (wraps <= world.GroundLength()) {
        Play("frames 1");
        std::vector<float> centres;
        for (int i = 0; i < world.GroundLength(); ++i)
            centres.push_back(world[i]->GetObject().Position().z);
        const auto [nearest, furthest] = std::ranges::minmax(centres);
        ASSERT_LE(nearest - halfPiece, -5);
        // Pieces laid end to end put the outer centres pieceSize times one less than their number
        // apart: four pieces of 50 would span 150. A gap or an overlap changes that distance.
        ASSERT_NEAR(furthest - nearest, world.pieceSize * (world.GroundLength() - 1), 0.02);
        ASSERT_GT(furthest + halfPiece, The<StageManager>().EnemySpawnerDistance());
    }
    // An index just past the last piece gives an empty result.
    EXPECT_FALSE(world[world.GroundLength()]);
}

// Holding Space raises the dead zone through its three tiers, and each warns once on the way up.
// On the way down to 0 the first and second fire again, the third does not, and the exit is
// reported once.
TEST_F(WorldTest, TheDeadZoneWarnsOnceForEachTierAndFallsBackAtFullSpeed) {
    StartSafeStage();
    const int& first = Count(Event::OnFirstTierDeadZone);
    const int& second = Count(Event::OnSecondTierDeadZone);
    const int& third = Count(Event::OnThirdTierDeadZone);
    const int& out = Count(Event::OnOutDeadZone);

    Play("key down Space\nwithin 5 /run/deadZone above 0.8\nexpect /texts has \"DEAD ZONE\"");
    EXPECT_EQ(std::tie(first, second, third, out), std::tuple(1, 1, 1, 0));
    Play("key up Space\nwithin 6 /run/deadZone 0\nexpect /texts lacks \"DEAD ZONE\"");
    EXPECT_EQ(std::tie(first, second, third, out), std::tuple(2, 2, 1, 1));
}

TEST_F(WorldTest, TheDeadZoneDropsAStepPastItsMaximumAndStopsAtZero) {
    StartRun();
    // Starts at 10 with a maximum of 10.5. The step at velocity 150 would pass the maximum and is
    // left out altogether, so the distance stays 10 and is not cut to 10.5. Going down works
    // differently: a step too large stops at 0.
    DeadZone zone(10, 0, 10.5f, 5);
    Live().PlayerForwardVelocity = 150;
    zone.Update();
    EXPECT_EQ(zone.Distance(), 10);

    Live().PlayerForwardVelocity = -1000;
    zone.Update();
    EXPECT_EQ(zone.Distance(), 0);
    EXPECT_EQ(DeadZone::FeedbackRate(), 1);
}

TEST_F(WorldTest, EveryUpgradeOfEveryShipCostsMoreAndGivesMore) {
    Driver();
    for (const ShipData& ship : ShipBlackboard::Shipped().shipDatas) {
        SCOPED_TRACE(ship.objectName);
        EXPECT_TRUE(Sprite::Exists(ship.preview));
        // Starts at 1 because each level is compared with the one below, which brings level 0 in
        // as well. Equal neighbours fail too.
        for (int level = 1; level <= ShipData::MAX_LEVEL; ++level) {
            EXPECT_GT(ship.GetShipImprovementsPrice(level), ship.GetShipImprovementsPrice(level - 1));
            EXPECT_GT(ship.GetShipAcceleration(level), ship.GetShipAcceleration(level - 1));
            EXPECT_GT(ship.GetShipBrake(level), ship.GetShipBrake(level - 1));
            EXPECT_GT(ship.GetShipManeuverabilityLateral(level), ship.GetShipManeuverabilityLateral(level - 1));
        }
    }
}

} // namespace
} // namespace Morvale::Halcyn::Testing
