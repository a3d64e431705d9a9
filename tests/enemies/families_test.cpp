/*
 * Checks the movement and solid cubes of the enemy families one by one. MakeAt spawns an enemy
 * with a fixed speed formula, time is then run for a set span, and the cubes or colliders are
 * compared with places worked out from that speed. Exact comparison serves where a family snaps to
 * its place, ExpectAbout where it may overshoot. Beats come from music in one test and from direct
 * calls in others.
 */
#include "enemy_test.h"

#include "enemies/families/enemy_a_file.h"
#include "enemies/families/enemy_aimant.h"
#include "enemies/families/enemy_arche.h"
#include "enemies/families/enemy_barrier.h"
#include "enemies/families/enemy_detache.h"
#include "enemies/families/enemy_palet.h"
#include "enemies/families/enemy_pendule.h"
#include "enemies/families/enemy_snake.h"
#include "enemies/families/enemy_symetrique.h"
#include "enemies/families/enemy_tornado.h"
#include "enemies/families/enemy_tunnel.h"
#include "presentation/music/music_events.h"

namespace Morvale::Halcyn::Testing {
namespace {

using Places = std::vector<std::array<float, 2>>;

class Families : public EnemyTest {
protected:
    /// At a speed of its own, so that retuning the family changes nothing here.
    template <class T>
    T& MakeAt(float speed, float x = -1.5f) {
        // Each enemy stands ten units behind the one before, so several can share a test without
        // overlapping.
        T& enemy = Make<T>({x, 0.5f, depth += 10});
        enemy.speedIncreaseFormula = MathExpression(std::to_string(speed) + "+x");
        return enemy;
    }

    /// Within the step by which a family that does not snap may overshoot.
    static void ExpectAbout(const EnemyCube& enemy, const Places& expected) {
        const Places places = SolidXY(enemy);
        const auto near = [](const auto& a, const auto& b) { return std::hypot(a[0] - b[0], a[1] - b[1]) < 0.12f; };
        // Order is ignored because a tiny difference in x can change how SolidXY sorts two cubes
        // in the same column.
        EXPECT_TRUE(std::ranges::is_permutation(places, expected, near)) << testing::PrintToString(places);
    }

    static Vec3 CubeAt(EnemyCube& enemy, IVec3 cell) { return PositionOf(*enemy[cell]); }

    float depth = 0;
};

TEST_F(Families, AnArchKeepsItsFrameAndCollidesWithItsFeetAlone) {
    auto& arch = Make<EnemyArche>();
    EXPECT_EQ(arch.cubeContainer->ChildCount(), 8);
    EXPECT_EQ(SolidXY(arch), (Places{{-1.5f, 0.5f}, {1.5f, 0.5f}}));
}

TEST_F(Families, ATunnelBlocksItsTwoColumnsInTurnWithASafeZoneBetween) {
    auto& tunnel = Make<EnemyTunnel>();
    for (int z = 0; z < tunnel.enemySize.z; ++z) {
        // Every slice has a left wall, a right wall and a roof, and at most one of the two floor
        // cells between the walls is blocked, so a way through remains.
        EXPECT_TRUE((tunnel[{0, 0, z}] && tunnel[{3, 1, z}] && tunnel[{1, 2, z}]));
        EXPECT_FALSE((tunnel[{1, 0, z}] && tunnel[{2, 0, z}]));
    }
    EXPECT_EQ(static_cast<int>(SolidXY(tunnel).size()), tunnel.cubeContainer->ChildCount());

    tunnel.enemySize.z = 14;
    tunnel.SafeZoneSize = 2;
    std::set<std::string> ways;
    for (int draw = 0; draw < 100; ++draw) {
        const auto way = tunnel.GenerateWay();
        std::string text;
        for (std::size_t z = 0; z < way[0].size(); ++z)
            text += way[0][z] ? 'L' : way[1][z] ? 'R' : '.';
        // The way has 14 rows, and the two gaps take 8. The first two blocks are 2 or 3 rows long
        // and the third gets what is left of 6: 2, 1 or 0.
        EXPECT_THAT(text, testing::MatchesRegex(R"(L{2,3}\.{4}R{2,3}\.{4}L{0,2}|R{2,3}\.{4}L{2,3}\.{4}R{0,2})"));
        ways.insert(text);
    }
    // Two starting sides times two lengths for each of the first two blocks make 2 * 2 * 2 = 8
    // ways.
    EXPECT_EQ(ways.size(), 8u);
}

TEST_F(Families, BarriersTurnOppositeWaysInTheMiddleOfTheRoadFasterEachStage) {
    SetStagesCompleted(10);
    auto& barrier = MakeAt<EnemyBarrier>(30);
    auto& inverse = MakeAt<EnemyBarrierInverse>(30);
    const float start = barrier.GetObject().Euler().y;
    Seconds(1);
    // Ten completed stages raise the formula 30+x to 40 degrees a second. The inverse turns the
    // other way, and -40 reads as 320.
    EXPECT_NEAR(DeltaAngle(start, barrier.GetObject().Euler().y), 40, 1);
    EXPECT_NEAR(inverse.GetObject().Euler().y, 320, 1);
    EXPECT_EQ(PositionOf(barrier).x, 0);
}

TEST_F(Families, ASnakeGoesRoundItsRingAndItsInverseMirrorsIt) {
    auto& snake = MakeAt<EnemySnake>(3.75f);
    auto& inverse = MakeAt<EnemySnakeInverse>(3.75f);
    const Vec2 ring[] = {{0, 1}, {0, 2}, {1, 3}, {2, 3}, {3, 2}, {3, 1}, {2, 0}, {1, 0}};
    for (const Vec2& place : ring) {
        // At 3.75 units a second, 16 frames cover about one unit, which is one place on the ring.
        Frames(16);
        const Vec3 head = CubeAt(snake, {0, 0, 0});
        EXPECT_LT(glm::distance(Vec2(head), place + Vec2(-1.5f, 0.5f)), 0.4f) << place.x << ", " << place.y;
        EXPECT_NEAR(CubeAt(inverse, {0, 0, 0}).x, -head.x, 1e-3f);
    }
}

TEST_F(Families, ATornadoCountsEachTurnOnceAtAnyFrameTime) {
    using enum EnemyTornado::MoveStep;
    // None of these frame times lands exactly on a full turn at 173 degrees a second, so a turn
    // has to be counted as it is passed. Two turns take 720 / 173, about 4.16 seconds, and the
    // margin of 0.04 is wider than the longest frame.
    for (const double frameTime : {1.0 / 60, 0.0123, 0.031}) {
        auto& tornado = MakeAt<EnemyTornado>(173);
        tornado.maxRotate = 2;
        const auto secondsIn = [&](EnemyTornado::MoveStep step) {
            double seconds = 0;
            // The limit of ten seconds ends the loop if the step never changes.
            for (; tornado.Step() == step && seconds < 10; seconds += frameTime)
                Step(frameTime);
            return seconds;
        };
        secondsIn(start);
        EXPECT_NEAR(secondsIn(rotate), 720.0 / 173, 0.04) << frameTime;
        EXPECT_EQ(SolidXY(tornado), (Places{{-1.5f, 0.5f}, {1.5f, 0.5f}}));
        secondsIn(end);
        ExpectAbout(tornado, {{-0.5f, 0.5f}, {0.5f, 0.5f}});
    }
}

TEST_F(Families, APaletTurnsOnlyAtASideOnItsRhythmAndLetsGoOfTheMusicWhenPooled) {
    auto& palet = MakeAt<EnemyPalet>(1.5f);
    PlayMusic(120); // its beats come once a second
    Seconds(1.9);
    ExpectAbout(palet, {{1, 0.5f}});
    // The palet waits at the side until the beat at 2 seconds. The half second after it, at 1.5
    // units a second, brings it from 1 to 0.25.
    Seconds(0.6);
    ExpectAbout(palet, {{0.25f, 0.5f}});
    palet.DestroyEnemy();
    // Once pooled, the palet must hold no music listener, or beats would still reach it.
    Frames();
    EXPECT_EQ(Presentation::MusicEvents::Count(), 0u);
    EXPECT_FALSE(Make<EnemyPalet>().moveRight) << "the direction outlasts the pool";
}

TEST_F(Families, TheTwoStrokeFamiliesSwapPosesOnABeat) {
    auto& file = MakeAt<EnemyAFile>(3, -0.5f);
    auto& magnet = MakeAt<EnemyAimant>(3, -0.5f);
    auto& pendulum = MakeAt<EnemyPendule>(2, -0.5f);
    auto& inverse = MakeAt<EnemyPenduleInverse>(2, -0.5f);
    auto& pistons = MakeAt<EnemySymetrique>(3);

    Seconds(1.2);
    EXPECT_EQ(Vec2(CubeAt(file, {0, 0, 0})), Vec2(-1.5f, 0.5f));
    EXPECT_EQ(Vec2(CubeAt(file, {0, 0, 1})), Vec2(0.5f, 0.5f));
    EXPECT_EQ(SolidXY(magnet), (Places{{-1.5f, 0.5f}, {1.5f, 0.5f}}));
    ExpectAbout(pendulum, {{-1.5f, 0.5f}, {1.5f, 0.5f}});
    EXPECT_NEAR(CubeAt(pendulum, {0, 1, 0}).x, 0.65f, 0.05f);
    EXPECT_NEAR(CubeAt(inverse, {0, 0, 0}).x, -1.5f, 0.1f);
    EXPECT_EQ(SolidXY(pistons), (Places{{-1.5f, 0.5f}, {-0.5f, 3}, {0.5f, 0.5f}, {1.5f, 3}}));

    // No music plays here, so the swap is called directly in place of a beat. The same 1.2 seconds
    // then suffice to reach the opposite pose.
    file.InverseMove();
    magnet.InverseMove();
    pendulum.InverseMove();
    pistons.InverseMove();
    Seconds(1.2);
    EXPECT_THAT(SolidXY(file), testing::Each(std::array{-0.5f, 1.5f}));
    EXPECT_EQ(SolidXY(magnet), (Places{{-0.5f, 0.5f}, {0.5f, 0.5f}}));
    EXPECT_NEAR(CubeAt(pendulum, {0, 0, 0}).x, -1.5f, 0.1f);
    EXPECT_EQ(SolidXY(pistons), (Places{{-1.5f, 3}, {-0.5f, 0.5f}, {0.5f, 3}, {1.5f, 0.5f}}));
}

TEST_F(Families, DetachedCubesWaitAtTheCornersAndIgnoreABeatOnTheWay) {
    auto& square = MakeAt<EnemyDetache>(3);
    auto& inverse = MakeAt<EnemyDetacheInverse>(3);
    // At 3 units a second the cubes have gone 1.5, half of each side of the square, so they stand
    // at the middles of the sides.
    Seconds(0.5);
    ExpectAbout(square, {{-1.5f, 2}, {0, 3.5f}, {1.5f, 2}, {0, 0.5f}});
    // This beat comes between corners. Were it obeyed, the cube would not be found resting at its
    // corner a second later; the next beat, given at the corner, does send it on.
    square.BeatEvent();
    Seconds(1);
    EXPECT_LT(glm::distance(Vec2(CubeAt(square, {1, 0, 0})), {-1.5f, 0.5f}), 0.1f);
    EXPECT_LT(glm::distance(Vec2(CubeAt(inverse, {1, 0, 0})), {1.5f, 0.5f}), 0.1f);
    square.BeatEvent();
    Seconds(1.5);
    EXPECT_LT(glm::distance(Vec2(CubeAt(square, {1, 0, 0})), {-1.5f, 3.5f}), 0.1f);
}

} // namespace
} // namespace Morvale::Halcyn::Testing
