/*
 * Checks when and where the spawner lays patterns, and how patterns are read and edited. Most
 * tests move the road with Travel, raise the events the game would send, and compare the depths or
 * sides of the live enemies. The spawn line lies at 90, so an enemy laid after d units of a
 * journey of t stands at 90 - t + d. The last tests work on patterns parsed from small JSON texts.
 */
#include "enemy_test.h"

#include "data/all_stats.h"
#include "enemies/enemy_blackboard.h"
#include "enemies/enemy_spawn_toggle.h"
#include "enemies/families/enemy_classic.h"
#include "enemies/families/enemy_palet.h"
#include "enemies/pattern_library.h"
#include "framework/events/halcyn_object_extensions.h"
#include "scenes/game/enemies.h"

namespace Morvale::Halcyn::Testing {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;

class Spawning : public EnemyTest {
protected:
    /// Every pattern of the fixture's lists is one row, so they come 20 apart.
    Spawning() {
        // The distance between patterns adds to the pattern's own length: 19 + 1 row makes 20 with
        // no stage completed, and 29 + 1 makes 30 after one.
        spawner->Blackboard().distanceBetween = MathExpression("19+10*x");
        SetGroundSpeed(6);
    }

    std::vector<float> Live(int axis) const {
        std::vector<float> values;
        for (const EnemyCube* enemy : spawner->LiveEnemies())
            values.push_back(PositionOf(*enemy)[axis]);
        return values;
    }
    std::vector<float> Depths() const { return Live(2); }
    std::vector<float> Sides() const { return Live(0); }
};

TEST_F(Spawning, PatternsFollowByDistanceNeverTwiceRunningAndFurtherApartByTheFormula) {
    Travel(30);
    SetStagesCompleted(1);
    Travel(45);
    // The patterns were laid after 0, 20, 40 and 70 units of the 75. The stage changed at 30, when
    // the distance to the third was already settled, so the wider gap first shows before the
    // fourth.
    EXPECT_THAT(Depths(), Pointwise(FloatNear(0.6f), {15.0f, 35.0f, 55.0f, 85.0f}));
    const auto sides = Sides();
    EXPECT_EQ(std::ranges::adjacent_find(sides), sides.end());
}

TEST_F(Spawning, AStageChangeLeavesAGapAndBringsTheNextListWhoseLonePatternRepeats) {
    InvokeUnmanaged(Event::OnSpawnerStageTransition, true, 0);
    Travel(30);
    EXPECT_THAT(Depths(), IsEmpty());
    InvokeUnmanaged(Event::OnSpawnerStageTransition, false, 0);
    Travel(60);
    // With a single pattern in the list, the rule against repeating the last one has to give way,
    // or nothing could be laid.
    EXPECT_THAT(Sides(), ElementsAre(-0.5f, -0.5f, -0.5f));
}

TEST_F(Spawning, APrewarmFillsTheRoadOrHoldsSpawningBack) {
    InvokeUnmanaged(Event::OnPrewarmStage, SpawnerType::SoftSpawner, 50);
    EXPECT_THAT(Depths(), IsEmpty());
    InvokeUnmanaged(Event::OnPrewarmStage, SpawnerType::EnemySpawner, 41);
    // Three patterns 20 apart span 40, which the prewarm of 41 just covers.
    EXPECT_THAT(Depths(), ElementsAre(70, 50, 30));

    // A negative prewarm is road to be travelled before spawning starts: after 4 of the 5 units it
    // is still off, after 6 it is on.
    InvokeUnmanaged(Event::OnPrewarmStage, SpawnerType::EnemySpawner, -5);
    Travel(4);
    EXPECT_FALSE(spawner->SpawnIsActive());
    Travel(2);
    EXPECT_TRUE(spawner->SpawnIsActive());
}

TEST_F(Spawning, AnEmptyListLaysNothingAndAPatternWithoutLengthIsReported) {
    // A distance of -1 and one row add up to 0, so no number of patterns would ever fill the 50
    // units; the spawner has to report it and stop.
    spawner->Blackboard().distanceBetween = MathExpression("0-1");
    spawner->OnPrewarmStage(SpawnerType::EnemySpawner, 50);
    EXPECT_TRUE(log.Take("take up no road"));

    spawner->Blackboard().patternList.clear();
    spawner->OnPrewarmStage(SpawnerType::EnemySpawner, 50);
    Travel(5);
    EXPECT_THAT(Depths(), IsEmpty());
}

TEST_F(Spawning, TheToggleStopsPatternsButNotTheTutorialsEnemies) {
    spawner->GetObject().Get<EnemySpawnToggle>().ToggleEnemySpawn(false);
    int passed = 0;
    const auto enemies = spawner->SpawnTutorialEnemies({3, 0}, {0, 0, -80}, *spawner, [&] { ++passed; });
    // Lane n lies at x = n - 1.5, so lanes 3 and 0 give 1.5 and -1.5, in the order asked for.
    EXPECT_THAT(Sides(), ElementsAre(1.5f, -1.5f));
    EXPECT_EQ(PositionOf(*enemies.at(0)), Vec3(1.5f, 0.5f, 10));
    Travel(15);
    EXPECT_EQ(passed, 2);
    EXPECT_THAT(Depths(), IsEmpty());
}

TEST_F(Spawning, AProfileInItsTutorialGetsNoPatternUntilThatIsCompleted) {
    spawner->GetObject().Destroy();
    // The old spawner has to be gone before the profile changes and a new one is built, so that
    // the new one starts out with an unfinished tutorial.
    Frames();
    AllStats::Global().FTUE.tutorialOver = false;
    Build([&] { spawner = Scenes::BuildEnemySpawner(NewObject(), NewObject()); });
    Travel(30);
    EXPECT_EQ(spawner->PatternToRead(), nullptr);
    InvokeUnmanaged(Event::OnTutorialCompleted);
    Travel(0.1f);
    EXPECT_EQ(Depths().size(), 1u);
}

EnemyPattern PatternOf(const std::string& rows) {
    return AssetNode::Parse(R"({"level": 1, "size": 10, "rows": [)" + rows + "]}", "test.json").As<EnemyPattern>();
}

TEST_F(Spawning, EveryPictureLaysJustTheCubesThatItShows) {
    // Runs over the pictures with at least one cube and one free lane; 0 would be empty, and 15 is
    // the full row that loading refuses. For bits = 5 the picture is "X.X." and the cubes belong
    // at -1.5 and 0.5.
    for (int bits = 1; bits < 15; ++bits) {
        std::string picture;
        std::vector<float> expected;
        for (int lane = 0; lane < 4; ++lane) {
            picture += bits >> lane & 1 ? 'X' : '.';
            if (picture.back() == 'X')
                expected.push_back(static_cast<float>(lane) - 1.5f);
        }
        spawner->Lay(PatternOf("[4, \"" + picture + "\"]"));
        EnemyCube& enemy = *spawner->LiveEnemies().at(0);
        std::vector<float> laid;
        for (const Object& cube : enemy.cubeContainer->Children())
            laid.push_back(cube.Position().x);
        EXPECT_EQ(laid, expected) << picture;
        EXPECT_EQ(PositionOf(enemy).z, spawnLine + 4);
        // Clears the road, so that the next round finds its own enemy at index 0.
        enemy.DestroyEnemy();
    }
}

TEST_F(Spawning, ABadPatternIsRefusedAtLoad) {
    // In order: no free lane, too few lanes, an unknown letter, a row beyond size 10, a lane
    // beyond 3, an unknown family, and a row without content.
    for (const char* rows : {R"([0, "XXXX"])", R"([0, "X.X"])", R"([0, "X.o."])", R"([10, "X..."])",
                             R"([0, "Palet", 4])", R"([0, "Nothing", 0])", "[0]"})
        EXPECT_THROW(PatternOf(rows), AssetError) << rows;
    EXPECT_THROW(PatternLibrary::Shipped().Named("nothing"), AssetError);
}

TEST_F(Spawning, APatternCanBeEdited) {
    EnemyPattern pattern = PatternOf(R"([2, "X..."], [5, "Palet", 1], [7, "...X"])");
    // Cells from row 5 on move one row nearer, the palet from 5 to 4 and the last cube from 7 to
    // 6, while row 2 stays. That is why removing at {3, 6} works and at {1, 5} throws.
    pattern.DownPosition(5);
    pattern.Remove({3, 6});
    EXPECT_EQ(pattern.ListCount(), 2);
    EXPECT_EQ(pattern.GetData({0, 2}).enemyCube, typeid(EnemyClassic));
    EXPECT_EQ(pattern.GetData({1, 4}).enemyCube, typeid(EnemyPalet));
    EXPECT_THROW(pattern.Remove({1, 5}), std::out_of_range);
}

} // namespace
} // namespace Morvale::Halcyn::Testing
