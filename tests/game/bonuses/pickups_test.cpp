/*
 * Checks the soft pickups from their making to their return: how patterns are laid out, what
 * collects, removes or attracts a pickup, how the multiplier changes its look, and when the
 * spawner lays new ones. PickupTest turns the spawner off and places pickups by hand from the
 * spawner's own pool, so pool counts and object identities can be checked. SoftSpawnerTest leaves
 * the spawner on but fixes its distances and patterns, so that positions and numbers can be
 * foretold. Positions are relative to the ship, with the road moving towards it.
 */
#include "support/run_test.h"

#include "data/difficulty/difficulty.h"
#include "enemies/enemy_spawner.h"
#include "engine/render/mesh_renderer.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/bonuses/bonus_values.h"
#include "game/bonuses/soft_bonus.h"
#include "game/bonuses/soft_spawner.h"
#include "game/world/stage_manager.h"

#include <set>

namespace Morvale::Halcyn::Testing {
namespace {

using namespace Game;

template <class T>
T Parse(std::string_view json) {
    // The text is converted through AssetNode, so a bad record raises AssetError here, which
    // BadTuningIsRefusedAtLoad relies on.
    return AssetNode::Parse(json, "test").As<T>();
}

/// The run's first seconds, before any enemy is near, with no pickups but the test's.
class PickupTest : public RunTest {
protected:
    void SetUp() override {
        StartRun("equip");
        // Several tests lay walls close to the ship, and a hit must not end the run.
        AllStats::Global().godMode = true;
        Spawner().isSpawnerActive = false;
        Driver().Seconds(1);
    }

    static SoftSpawner& Spawner() { return SoftSpawner::Instance(); }
    static SoftBonus& Lay(float x, float z) {
        // The pickup still belongs to the pool. Once it has gone back, a later Lay may hand out
        // the same object, so a reference kept from before can come to mean a new pickup.
        SoftBonus& pickup = Spawner().pool->Get();
        pickup.GetObject().SetPosition({x, 0.4f, z});
        return pickup;
    }

    /// The lane and the metres covered of each cell, in the order of their making.
    std::vector<std::pair<int, int>> Cells(const Pattern& pattern, int lane, bool turned, bool mirrored) {
        Object& parent = Spawner().GetObject().AddChild("Cells");
        std::vector<std::pair<Ref<Object>, float>> made;
        float metres = 0;
        // Notes how far the road had moved when the cell was made. The result refers to the object
        // itself, not to the vector's element, so it stays valid when the vector grows.
        const auto make = [&]() -> Object& { return *made.emplace_back(parent.AddChild("Cell"), metres).first; };
        PatternSpawner::SpawnPatternOnLane(parent, pattern, make, parent, Spawner().spawnLanes, lane, turned, mirrored);
        // Rows are made while frames pass, and the callback uses this function's locals, so the
        // pattern must be finished before the loop ends. The longest one here makes its last row
        // at 10 metres; a longer one needs a higher limit than 15.
        for (; metres < 15; metres += ToMeters(Live().GroundSpeed) * Time::Delta())
            Driver().Frames(1);

        // Adding 2 to x turns the road's left edge into 0, so x = 0.5 is lane 2. Rows are made on
        // whole frames and can be a little off their mark: adding 0.9 before rounding down counts
        // anything from 4.1 up to 5.1 metres as 5.
        std::vector<std::pair<int, int>> cells;
        for (const auto& [cell, at] : made)
            cells.emplace_back(FloorToInt(cell->Position().x + 2), FloorToInt(at + 0.9f));
        return cells;
    }
};

TEST_F(PickupTest, PatternsComeRowByRowFromTheBottom) {
    using Expected = std::vector<std::pair<int, int>>;
    const auto pattern = Parse<Pattern>(R"({"spacing": 2, "rows": ["o.", "o.", ".o"]})");
    // The bottom row ".o" comes first and puts its cell one lane right of lane 1, in lane 2; the
    // two "o." rows follow in lane 1, 5 metres apart.
    EXPECT_EQ(Cells(pattern, 1, false, false), (Expected{{2, 0}, {1, 5}, {1, 10}}));
    // Turning reverses the order of the rows but not their columns.
    EXPECT_EQ(Cells(pattern, 1, true, false), (Expected{{1, 0}, {1, 5}, {2, 10}}));
    // Mirroring swaps the columns instead, so the bottom row's cell falls in lane 2 and the others
    // in lane 3.
    EXPECT_EQ(Cells(pattern, 2, false, true), (Expected{{2, 0}, {3, 5}, {3, 10}}));
}

TEST_F(PickupTest, PatternsStartWhereTheyFitAndOneTooWideIsLeftOut) {
    const auto lanesOf = [](int width) {
        Pattern pattern;
        pattern.width = width;
        std::set<int> lanes;
        // With an even draw among four lanes, the chance that a hundred draws miss one is about 4
        // × 0.75^100, far below one in a billion.
        for (int draw = 0; draw < 100; ++draw)
            lanes.insert(PatternSpawner::RandomPatternLane(pattern));
        return lanes;
    };
    EXPECT_EQ(lanesOf(1), (std::set{0, 1, 2, 3}));
    EXPECT_EQ(lanesOf(4), std::set{0});
    EXPECT_EQ(lanesOf(6), std::set{0});

    // Five columns from lane 0 need five lanes where the road has four, so not one cell may be
    // made.
    EXPECT_TRUE(Cells(Parse<Pattern>(R"({"spacing": 0, "rows": ["o...o"]})"), 0, false, false).empty());
    EXPECT_EQ(log.Take("= 5 > 4"), 2);
}

TEST_F(PickupTest, BadTuningIsRefusedAtLoad) {
    // Each record breaks one rule: a distance range that starts at 0, a negative distance, the
    // name of an unknown pattern, and rows of unequal length.
    for (const char* json :
         {R"({"spawnDistance": [0, 10], "patterns": []})", R"({"spawnDistance": -1, "patterns": []})",
          R"({"spawnDistance": 5, "patterns": ["unheard_of"]})",
          R"({"spawnDistance": 5, "patterns": [{"spacing": 0, "rows": ["o", "oo"]}]})"})
        EXPECT_THROW(Parse<BonusBlackboard>(json), AssetError) << json;
}

TEST_F(PickupTest, ACollectedPickupCountsOnceAndReturnsOnceThoughAnEnemyTouchesIt) {
    // This is a reference to a running count, so it can be taken before anything is collected and
    // read at the end.
    const int& collected = Count(Event::OnSoftCollected);
    SoftBonus& pickup = Lay(0, 2);
    Driver().RunUntil([&] { return pickup.IsCollected(); }, 1);
    LayWallAhead(1);
    Driver().Seconds(0.3);
    Play("click Pause\nseconds 2");
    EXPECT_EQ(collected, 1);
    // A pickup returned twice, once for the ship and once for the wall, would make this 2.
    EXPECT_EQ(Spawner().pool->IdleCount(), 1);
    EXPECT_EQ(&Lay(0, 2), &pickup);
    EXPECT_FALSE(pickup.IsCollected());
}

TEST_F(PickupTest, MissedPickupsAndThoseInOrJustBeforeAnEnemyReturnUncounted) {
    const int& collected = Count(Event::OnSoftCollected);
    // The first pickup lies to the side and is flown past; the second is inside the nearer wall.
    // The lure and the one in sight both lie 1.5 short of a wall, but only the distant one is
    // taken away.
    const Object& passed = Lay(1.5f, 1).GetObject();
    const Object& buried = Lay(0.5f, 30).GetObject();
    const Object& lure = Lay(0.5f, 66).GetObject();
    const Object& inSight = Lay(0.5f, 28).GetObject();
    Driver().Frames(2);
    LayWallAhead(29.5f);
    LayWallAhead(67.5f);
    Driver().Seconds(0.7);
    EXPECT_FALSE(passed.ActiveSelf());
    EXPECT_FALSE(buried.ActiveSelf());
    EXPECT_FALSE(lure.ActiveSelf());
    EXPECT_TRUE(inSight.ActiveSelf());
    EXPECT_EQ(collected, 0);
}

TEST_F(PickupTest, TheMagnetKeepsWhatItCaughtButPullsNothingDuringAPause) {
    auto& magnet = BonusValues::Values().magnetActive;
    // Forces the magnet on whatever the run's bonuses are, until Reset below.
    magnet.Mod = [](bool) { return true; };
    const SoftBonus& caught = Lay(1.5f, 8);
    const SoftBonus& tooFar = Lay(1.5f, 14);
    Play("click Pause\nframes 2");
    const Vec3 atPause = caught.GetObject().Position();
    Driver().Seconds(2);
    EXPECT_EQ(caught.GetObject().Position(), atPause);

    // The magnet is off before the flight goes on, so the near pickup can only be collected
    // because it was caught earlier.
    magnet.Reset();
    Play("click Resume\nseconds 1.1");
    EXPECT_TRUE(caught.IsCollected());
    EXPECT_FALSE(tooFar.IsCollected());
}

TEST(PickupAttraction, PullsByTheInverseSquareAndSnapsWhenNear) {
    const Vec3 ship(1, 0, 0);
    // At distance 4 the pull is 8 / 4² = 0.5, which brings z from 4 to 3.5.
    EXPECT_EQ(SoftBonus::Attract(ship, {1, 0, 4}, 8), Vec3(1, 0, 3.5f));
    // At distance 1 the same formula would give 8 and overshoot, and at the ship itself it would
    // divide by zero. Both cases end 0.3 ahead of the ship instead.
    for (const Vec3& near : {Vec3(1, 0, 1), ship})
        EXPECT_EQ(SoftBonus::Attract(ship, near, 8), Vec3(1, 0, 0.3f));
}

TEST_F(PickupTest, TheMultiplierChangesPickupsOnTheRoadAndInThePool) {
    // The glow and the coin's material must agree, whichever design is shown; the result tells
    // which one it is.
    const auto looksMultiplied = [](const SoftBonus& pickup) {
        const bool glows = pickup.glowSprite->GetObject().ActiveSelf();
        const auto& coin = *pickup.GetObject().FindInChildren<MeshRenderer>();
        EXPECT_EQ(coin.material, (glows ? pickup.multiplicatedDesign : pickup.normalDesign).material);
        return glows;
    };
    std::vector<BonusType> collected;
    Subscribe(listener, Event::OnSoftCollected, [&](BonusType type, Object&) { collected.push_back(type); });
    const SoftBonus& onTheRoad = Lay(1.5f, 40);
    // Laid behind the ship, this one goes back within the three frames, so the pool holds an idle
    // pickup when the multiplier starts.
    Lay(0, -6);
    Driver().Frames(3);
    EXPECT_FALSE(looksMultiplied(onTheRoad));

    InvokeUnmanaged(Event::OnBonusActivated, BonusType::Multiplicator);
    EXPECT_TRUE(looksMultiplied(onTheRoad));
    EXPECT_TRUE(looksMultiplied(Lay(0, 2)));
    Driver().Seconds(0.3);
    EXPECT_EQ(collected, std::vector{BonusType::MultiplicatedSoft});

    InvokeUnmanaged(Event::OnBonusExpired, BonusType::Multiplicator);
    EXPECT_FALSE(looksMultiplied(onTheRoad));
}

class SoftSpawnerTest : public RunTest {
protected:
    /// Starts a run without enemies, whose regular patterns are single pickups, that far apart.
    void StartWith(float spawnDistance, float lineDistance) {
        StartRun();
        The<Enemies::EnemySpawner>().enemyContainer->SetActive(false);
        auto& record = Difficulty::GetData<BonusBlackboard>();
        // Equal ends leave the range nothing to draw, so the pickups lie exactly spawnDistance
        // apart.
        record.spawnDistance = {spawnDistance, spawnDistance};
        record.patterns = {Parse<Pattern>(R"({"spacing": 0, "rows": ["o"]})")};
        Driver().Seconds(2); // for the last rows of the patterns already begun
        ClearTheRoad();
        SoftSpawner::Instance().spawnLanes.front()->Parent()->SetPosition(Axis::forward * lineDistance);
    }
    static std::vector<SoftBonus*> OnTheRoad() {
        return SoftSpawner::Instance().softContainer->FindAllInChildren<SoftBonus>();
    }
    // The walk goes over a list gathered beforehand, so it does not matter what returning a pickup
    // does to the container.
    static void ClearTheRoad() { std::ranges::for_each(OnTheRoad(), &SoftBonus::AddToPool); }
};

TEST_F(SoftSpawnerTest, APrewarmFillsTheRoadAndANegativeOneHoldsItBack) {
    StartWith(10, 50);
    HalcynEvents::Invoke(The<StageManager>(), Event::OnPrewarmStage, SpawnerType::SoftSpawner, 30);
    Driver().Frames(1);
    std::set<int> places;
    for (SoftBonus* pickup : OnTheRoad())
        places.insert(RoundToInt(pickup->GetObject().Position().z));
    // The line is at 50 and the prewarm reaches 30 back from it, to 20, in steps of 10. Rounding
    // takes out the small movement of the one frame.
    EXPECT_EQ(places, (std::set{20, 30, 40}));

    ClearTheRoad();
    HalcynEvents::Invoke(The<StageManager>(), Event::OnPrewarmStage, SpawnerType::SoftSpawner, -45);
    // The second wait goes on where the first stopped: nothing for 2.9 seconds, then a pickup
    // within 5 more.
    EXPECT_FALSE(Driver().RunUntil([] { return !OnTheRoad().empty(); }, 2.9));
    EXPECT_TRUE(Driver().RunUntil([] { return !OnTheRoad().empty(); }, 5));
}

TEST_F(SoftSpawnerTest, ATransitionSwapsTheRegularPatternsForRewardsAndBack) {
    StartWith(10, 60);
    SoftSpawner::Instance().transitionPatterns = {Parse<Pattern>(R"({"spacing": 0, "rows": ["oooo"]})")};
    const auto laidIn = [&](double seconds, bool transition) {
        ClearTheRoad();
        HalcynEvents::Invoke(The<StageManager>(), Event::OnSpawnerStageTransition, transition, 0);
        Driver().Seconds(seconds);
        return OnTheRoad().size();
    };
    // Eight pickups are two reward rows of four.
    EXPECT_EQ(laidIn(1.8, true), 8u);
    const std::size_t regular = laidIn(1.4, false);
    // Where the line stands between two pickups decides whether one or two fit in. A single reward
    // row would already give four.
    EXPECT_TRUE(regular == 1 || regular == 2) << regular;
}

} // namespace
} // namespace Morvale::Halcyn::Testing
