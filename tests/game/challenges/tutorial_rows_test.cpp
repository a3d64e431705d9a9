#include "challenge_fixture.h"

#include "game/tutorial/tutorial.h"

// A ship left alone where the stages before a row of cubes have left it must not be praised for dodging that row.
namespace Morvale::Halcyn::Testing {
namespace {

using namespace Game;

/// What steers to the left and to the right, lets go, and brakes.
struct Scheme {
    std::string_view name;
    std::string_view setUp; ///< before the loading
    std::array<std::string_view, 2> steer, letGo;
    std::string_view brake, releaseBrake;
};

const Scheme keys{.name = "Keys",
                  .steer = {"key down Left", "key down Right"},
                  .letGo = {"key up Left", "key up Right"},
                  .brake = "key down Down",
                  .releaseBrake = "key up Down"};
const Scheme stick{.name = "Stick",
                   .steer = {"axis -1", "axis 1"},
                   .letGo = {"axis 0", "axis 0"},
                   .brake = "button down",
                   .releaseBrake = "button up"};
// The joystick floats where a finger lands on the left of the screen; the rest of it brakes.
const Scheme touch{.name = "Touch",
                   .steer = {"pointer down 1 0.36 0.7\nframes 1\npointer move 1 0.2 0.7",
                             "pointer down 1 0.36 0.7\nframes 1\npointer move 1 0.52 0.7"},
                   .letGo = {"pointer up 1 0.2 0.7", "pointer up 1 0.52 0.7"},
                   .brake = "pointer down 2 0.9 0.5",
                   .releaseBrake = "pointer up 2 0.9 0.5"};
// Two buttons, on the left and the right third of the screen, with the brake between them.
const Scheme buttons{.name = "Buttons",
                     .setUp = "patch /globalStats/<OptionControl>k__BackingField/value 2",
                     .steer = {"pointer down 1 0.1 0.7", "pointer down 1 0.9 0.7"},
                     .letGo = {"pointer up 1 0.1 0.7", "pointer up 1 0.9 0.7"},
                     .brake = "pointer down 2 0.5 0.5",
                     .releaseBrake = "pointer up 2 0.5 0.5"};
const Scheme tilt{.name = "Tilt",
                  .setUp = "tilt 0",
                  .steer = {"tilt -30", "tilt 30"},
                  .letGo = {"tilt 0", "tilt 0"},
                  .brake = "pointer down 2 0.5 0.5",
                  .releaseBrake = "pointer up 2 0.5 0.5"};

/// How long a steering stage is steered for.
enum class Hold {
    untilPraised,
    untilItBounces, ///< off the wall, for the first time
    onTheWall,      ///< for a second more
    ever,           ///< a device that is never held level again
};

class TutorialRowsTest : public ChallengeFixture {
protected:
    static bool ARow() {
        const Tutorial::TutorialStage* stage = Tutorial::Shipped().CurrentStage();
        return stage && stage->spawnEnemy();
    }
    static bool PraisedForARow() { return ARow() && Challenge::CurrentIsCompleted(); }

    /// With nothing pressed from now on, the next row hits the ship and comes again, and nothing is praised.
    void ExpectTheNextRowToHitTheShip() {
        ASSERT_TRUE(Driver().RunUntil([] { return ARow() && !Challenge::CurrentIsCompleted(); }, 60)) << "no row came";
        const int stage = Tutorial::Stage();
        const int& hits = Count(Event::OnTutoEnemyThrough);
        ASSERT_TRUE(Driver().RunUntil([&] { return hits > 0 || PraisedForARow(); }, 20)) << "the row never came by";
        // Until the row has gone by, and come again.
        Play("seconds 4");
        EXPECT_GE(hits, 1) << "the ship at " << ShipX() << " was let through";
        EXPECT_FALSE(PraisedForARow());
        EXPECT_EQ(AllStats::CurrentRun().tutorialAvoidEnemy.single, 0);
        EXPECT_EQ(Tutorial::Stage(), stage);
    }

    /// On the stick, which coasts little once it is let go.
    void LeaveShipAt(float x) {
        const float way = x > ShipX() ? 1.0f : -1.0f;
        Play(fmt::format("axis {}", way / 2));
        ASSERT_TRUE(Driver().RunUntil([&] { return (ShipX() - x) * way >= 0; }, 5));
        Play("axis 0\nframes 10");
    }
};

struct SteeringStages {
    const Scheme* scheme;
    Hold left, right;
};

class AfterTheSteeringStages : public TutorialRowsTest, public testing::WithParamInterface<SteeringStages> {
protected:
    void Steer(int side, Hold hold) {
        const Scheme& scheme = *GetParam().scheme;
        ASSERT_TRUE(Driver().RunUntil([side] { return Tutorial::Stage() == side; }, 10));
        if (side == 0)
            Play(fmt::format("seconds {}", Tutorial::Shipped().predelay));
        const auto index = static_cast<std::size_t>(side);
        Play(scheme.steer[index]);
        ASSERT_TRUE(Driver().RunUntil(Challenge::CurrentIsCompleted, 5));
        if (hold == Hold::untilItBounces || hold == Hold::onTheWall) {
            const int& bounces = Count(Event::OnBounce);
            ASSERT_TRUE(Driver().RunUntil([&] { return bounces > 0; }, 5));
        }
        if (hold == Hold::onTheWall)
            Play("seconds 1");
        if (hold != Hold::ever)
            Play(scheme.letGo[index]);
    }
};

TEST_P(AfterTheSteeringStages, TheFirstRowHitsAShipLeftAlone) {
    const auto& [scheme, left, right] = GetParam();
    Play(scheme->setUp);
    Play("until GameState");
    if (scheme == &tilt) {
        // A gyroscope that stirs, as a held device's does, keeps the tilting stages.
        for (int stir = 0; stir < 8; ++stir)
            Play(fmt::format("frames 5\ntilt {}", stir % 2 == 0 ? 0.3 : 0));
        Play(R"(within 2 /texts has "Tilt your device to the left.")");
    }
    Steer(0, left);
    Steer(1, right);
    ASSERT_TRUE(Driver().RunUntil([] { return Tutorial::Stage() == 2; }, 10));
    Play(scheme->brake);
    ASSERT_TRUE(Driver().RunUntil(Challenge::CurrentIsCompleted, 5));
    Play(scheme->releaseBrake);
    ExpectTheNextRowToHitTheShip();
    EXPECT_EQ(log.Take("forcing analog"), 0);
}

std::vector<SteeringStages> AllWays() {
    using enum Hold;
    std::vector<SteeringStages> ways;
    for (const Scheme* scheme : {&keys, &stick, &touch, &buttons, &tilt})
        for (const auto& [left, right] : {std::pair{onTheWall, onTheWall},
                                          {untilItBounces, untilItBounces},
                                          {untilItBounces, untilPraised},
                                          {untilPraised, untilPraised},
                                          {untilPraised, onTheWall}})
            ways.push_back({scheme, left, right});
    ways.push_back({&tilt, onTheWall, ever});
    return ways;
}

std::string_view NameOf(Hold hold) {
    return std::array{"UntilPraised", "UntilItBounces", "OnTheWall", "Ever"}[static_cast<std::size_t>(hold)];
}

INSTANTIATE_TEST_SUITE_P(, AfterTheSteeringStages, testing::ValuesIn(AllWays()), [](const auto& info) {
    return fmt::format("{}Left{}Right{}", info.param.scheme->name, NameOf(info.param.left), NameOf(info.param.right));
});

/// A ship let through a row: by the autopilot, which lets go as it is praised, or left at rest at `x` before the row.
struct ThroughARow {
    std::string_view name;
    int stage;
    std::optional<float> x = {};
};

class AfterARow : public TutorialRowsTest, public testing::WithParamInterface<ThroughARow> {};

TEST_P(AfterARow, TheNextRowHitsAShipLeftAlone) {
    const auto& [name, stage, x] = GetParam();
    Play("autopilot on");
    ASSERT_TRUE(Driver().RunUntil([stage] { return Tutorial::Stage() == stage; }, 90));
    const Tutorial::TutorialStage* next = Tutorial::Shipped()[stage + 1];
    ASSERT_TRUE(ARow() && next && next->spawnEnemy());
    if (x) {
        Play("autopilot off");
        LeaveShipAt(*x);
    }
    ASSERT_TRUE(Driver().RunUntil(PraisedForARow, 20)) << "a ship at " << ShipX() << " is not let through";
    Play("autopilot off");
    ExpectTheNextRowToHitTheShip();
}

// The shipped tutorial's rows that another row follows, by their stages, and where each lets a ship through.
const ThroughARow throughRows[] = {
    {"OneLaneByTheAutopilot", 3},        {"OneLaneAtItsLeft", 3, 0.2f},       {"OneLaneAtItsMiddle", 3, 0.5f},
    {"OneLaneAtItsRight", 3, 0.8f},      {"TwoCubesByTheAutopilot", 4},       {"TwoCubesAtTheLeftWall", 4, -1.9f},
    {"TwoCubesInTheLeftLane", 4, -1.3f}, {"TwoCubesInTheRightLane", 4, 1.3f}, {"TwoCubesAtTheRightWall", 4, 1.9f},
};

INSTANTIATE_TEST_SUITE_P(, AfterARow, testing::ValuesIn(throughRows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Morvale::Halcyn::Testing
