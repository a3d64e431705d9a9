/*
 * Flies a simulated starter ship through the shipped patterns of each difficulty level and fails
 * where it could not get past. Instead of steering one ship, Passable keeps the set of places a
 * ship could be in: every frame the set spreads by what the ship can steer, then loses what the
 * solid colliders cover. EnterStage must come first, since it sets the speed and gap that Passable
 * reads. ExpectPassable repeats the flight at random tempos, and the last test compares the
 * pattern library with the rings and the enemy list.
 */
#include "enemy_test.h"

#include "enemies/enemy_blackboard.h"
#include "enemies/pattern_library.h"
#include "engine/assets/assets.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/shape.h"
#include "framework/global_constants.h"
#include "game/controls/control_values.h"
#include "game/ship/ship_blackboard.h"
#include "game/world/world_blackboard.h"

#include <bitset>

namespace Morvale::Halcyn::Testing {
namespace {

using Game::ControlValues;

/// Every place across the road at which a starter ship could be by now without having hit anything.
class Reach {
public:
    explicit Reach(float startX) { open.set(CellOf(startX)); }

    // An empty set stays empty, because Spread grows from open cells alone. It is therefore enough
    // to ask once, after the whole pattern has gone by.
    bool Empty() const { return open.none(); }

    void Spread(float distance) {
        // Whole cells are spread and the rest is carried over, as a frame's share may be less than
        // a cell. A distance of 0.025 widens the set by two cells on both sides and leaves 0.005
        // owed. Bits shifted past either end fall away, so nothing crosses the walls.
        for (owed += distance; owed >= cellWidth; owed -= cellWidth)
            open |= open << 1 | open >> 1;
    }

    void Block(float from, float to) {
        // Without this test a solid wholly beyond the edge, say from 1.7 to 2, would be clamped
        // onto the last cell and close it.
        if (from < edge && to > -edge)
            for (std::size_t cell = CellOf(from); cell <= CellOf(to); ++cell)
                open.reset(cell);
    }

    static constexpr float edge = 1.65f; ///< clear of the walls

private:
    static constexpr float cellWidth = 0.01f;

    static std::size_t CellOf(float x) {
        return static_cast<std::size_t>(RoundToInt((std::clamp(x, -edge, edge) + edge) / cellWidth));
    }

    // One cell per 0.01 from -1.65 to 1.65 with both ends counted: 3.3 / 0.01 + 1 = 331. The
    // middle of the road is cell 165.
    std::bitset<331> open;
    float owed = 0;
};

class ShippedPatterns : public EnemyTest, public testing::WithParamInterface<const char*> {
protected:
    /// How much of the ship's agility a flight may use, and by how much it must miss everything.
    struct Allowance {
        float agility;
        float clearance;
    };

    template <class T>
    static T Tuning(const std::string& asset) {
        // The level's name, which is the test's parameter, is the key into each tuning file.
        // GoogleTest sets the parameter before it builds the fixture, so the members below may use
        // it.
        return Assets::Json(asset).Get<T>(GetParam());
    }

    void EnterStage(int stage) {
        const float extra = world.speedIncreaseFormula.SolveFor(static_cast<float>(stage));
        speed = ControlValues::acceleration().maxForwardVelocity * (1 + extra) * world.playerSpeedMultiplier *
                GlobalConstants::GROUND_SPEED_MULTIPLIER;
        // Stages count from 1, but the gap goes by stages completed, so stage 1 is solved for 0.
        // The speed formula above takes the stage itself.
        gap = blackboard.distanceBetween.SolveFor(static_cast<float>(stage - 1));
        SetGroundSpeed(speed);
        SetStagesCompleted(stage - 1);
    }

    static float StarterLateralSpeed() {
        const auto& handling = ControlValues::acceleration();
        const float lock = ControlValues::modes().maxAnalogModeInput;
        const float drag = lock * handling.forwardAccelerationTransfer / handling.maxForwardVelocity;
        return Game::ShipBlackboard::Shipped().GetShipData(0).GetShipManeuverabilityLateral(0) * lock * (1 - drag);
    }

    /// From both edges of the road, with only the gap before the pattern in which to move.
    bool Passable(const EnemyPattern& pattern, Allowance allowance) {
        constexpr float steeringLag = 0.05f;
        // The solids are grown by half the hull and the clearance, which lets the ship be treated
        // as a point. No clearance is added along the road.
        const Vec3 reach = hull / 2.0f + Vec3(allowance.clearance, allowance.clearance, 0);
        std::array ships{Reach(-Reach::edge), Reach(Reach::edge)};
        // Lay measures from the spawn line, so this offset puts row 0 at the distance at which the
        // game's spawner stands.
        spawner->Lay(pattern, {0, 0, line - spawnLine});
        for (float start = line; !spawner->LiveEnemies().empty(); start -= speed * Time::Delta()) {
            Frames();
            // Until the pattern is within the gap the ships stay where they are, because the road
            // before that belongs to the previous pattern.
            if (start > gap)
                continue;
            // Spreading comes before blocking, so that a place just reached inside a solid is
            // closed in the same frame.
            for (Reach& ship : ships)
                ship.Spread(allowance.agility * lateralSpeed * Time::Delta());
            for (const Collider* collider : Physics::Colliders()) {
                const Bounds solid = collider->WorldShape().Enclosure();
                // A solid counts early by the distance covered during the steering lag, 1 unit at
                // speed 20. Its underside alone is compared with the ship's height, so a raised
                // cube can be passed beneath but nothing can be flown over.
                if (solid.min.z < reach.z + steeringLag * speed && solid.max.z > -reach.z &&
                    solid.min.y < shipHeight + reach.y)
                    for (Reach& ship : ships)
                        ship.Block(solid.min.x - reach.x, solid.max.x + reach.x);
            }
            for (const EnemyCube* enemy : spawner->LiveEnemies())
                EXPECT_FALSE(enemy->IsDocked()) << pattern.name;
        }
        return std::ranges::none_of(ships, &Reach::Empty);
    }

    void ExpectPassable(const std::vector<std::string>& names, int stage, Allowance allowance) {
        constexpr int trials = 8;
        EnterStage(stage);
        for (const EnemyPattern* pattern : PatternLibrary::Shipped().Resolve(names))
            for (int trial = 0; trial < trials; ++trial) {
                PlayMusic(Random::Range(90.0f, 165.0f));
                // Up to 120 frames are 2 s, or three beats at 90 bpm, so the trials meet the beat
                // at different phases.
                Frames(Random::Range(0, 120));
                if (!Passable(*pattern, allowance)) {
                    ADD_FAILURE() << pattern->name << " in stage " << stage << " at " << music.bpm << " bpm";
                    break;
                }
            }
    }

    const Game::WorldBlackboard world = Tuning<Game::WorldBlackboard>("run/worlds.json");
    const Game::EnvironmentsList ring = Tuning<Game::EnvironmentsList>("run/rings.json");
    const EnemyBlackboard blackboard = Tuning<EnemyBlackboard>("enemies/blackboards.json");
    // Has to stay above hull, shipHeight and line, which read it: members are initialised in the
    // order of their declaration.
    const AssetNode run = Assets::Json("run/run.json");
    const Vec3 hull = run["ship"].Get<Vec3>("hullSize");
    const float shipHeight = run["ship"].Get<float>("height");
    const float line = run["stages"].Get<float>("enemySpawnerDistance");
    const float lateralSpeed = StarterLateralSpeed();
    float speed = 0;
    float gap = 0;
};

TEST_P(ShippedPatterns, TheStarterShipCanPassEachAtAnyPhaseOfTheBeat) {
    constexpr Allowance roomToSpare{.agility = 0.8f, .clearance = 0.12f};
    constexpr Allowance justEnough{.agility = 1, .clearance = 0.02f};
    constexpr int stageAtTopSpeed = 1000;
    const int lap = static_cast<int>(ring.environments.size());
    int stage = 0;
    for (const auto& environment : ring.environments) {
        ExpectPassable(environment->enemyFirstList, ++stage, roomToSpare);
        // The second list is tried one lap later: in a ring of five, the third environment's lists
        // are flown in stages 3 and 8.
        ExpectPassable(environment->enemySecondList, stage + lap, roomToSpare);
        ExpectPassable(environment->enemySecondList, stageAtTopSpeed, justEnough);
    }
}

TEST_P(ShippedPatterns, TheCheckRefusesWallsThatAreTooClose) {
    EnterStage(1);
    // The first row leaves just the lane at 1.5 open and the second just the one at -1.5, so the
    // ship would have to cross 3 units within 6 of road. It shows that Passable can fail even with
    // the full allowance.
    const auto text = R"({"level": 1, "size": 7, "rows": [[0, "XXX."], [6, ".XXX"]]})";
    EXPECT_FALSE(Passable(AssetNode::Parse(text, "test.json").As<EnemyPattern>(), {.agility = 1, .clearance = 0}));
}

INSTANTIATE_TEST_SUITE_P(, ShippedPatterns, testing::Values("Easy", "Normal", "Hard", "Extreme"),
                         [](const auto& info) { return info.param; });

TEST_F(EnemyTest, EveryPatternIsListedAndEveryFamilyIsInOne) {
    std::set<std::string> listed;
    // The loop's initialiser keeps the parsed ring alive while its environments are walked.
    for (const auto& [level, node] : Assets::Json("run/rings.json").Members())
        for (const auto ring = node.As<Game::EnvironmentsList>(); const auto& environment : ring.environments)
            for (const auto* list : {&environment->enemyFirstList, &environment->enemySecondList})
                listed.insert(list->begin(), list->end());

    std::set<std::type_index> families;
    for (const auto& [name, pattern] : PatternLibrary::Shipped().All()) {
        EXPECT_TRUE(listed.contains(name)) << name;
        for (const auto& cell : pattern.GetList())
            families.insert(cell.enemyCube);
    }
    EXPECT_EQ(families.size(), spawner->Blackboard().enemyList.size());
}

} // namespace
} // namespace Morvale::Halcyn::Testing
