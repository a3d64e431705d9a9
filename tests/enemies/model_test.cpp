/*
 * Checks the life of single enemies, from being made through moving, docking, braking and breaking
 * up to lying in the pool. Make hands out a live enemy, Frames and Seconds let the game run, and
 * the tests then read positions, speeds and states back. Both suite names stand for the same
 * fixture class, so they share one set-up. Pooled enemies are handed out again, which is why
 * several tests compare addresses.
 */
#include "enemy_test.h"

#include "data/all_stats.h"
#include "enemies/behaviors/animation_behavior.h"
#include "enemies/behaviors/brake_behavior.h"
#include "enemies/behaviors/motion_behaviors.h"
#include "enemies/cube_pool.h"
#include "enemies/families/enemy_classic.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "framework/events/halcyn_object_extensions.h"

namespace Morvale::Halcyn::Testing {
namespace {

using EnemyModel = EnemyTest;
using EnemyBehaviors = EnemyTest;
using BehaviorState = EnemyBehavior::BehaviorState;

TEST_F(EnemyModel, ScrollsPastTheShipIntoItsPoolAndIsUsedAgainWithItsCubes) {
    SetGroundSpeed(6);
    auto& enemy = Make<EnemyClassic2>({-1.5f, 0.5f, 0});
    int pooled = 0;
    enemy.OnPool.Connect(*spawner, [&] { ++pooled; });
    // At speed 6 and 60 frames a second the enemy moves 0.1 a frame, so the loop ends with it
    // between -3.85 and -3.95 and still alive. The one frame after that must pool it.
    while (PositionOf(enemy).z > -3.85f)
        Frames();
    EXPECT_EQ(pooled, 0);
    Frames();
    EXPECT_EQ(pooled, 1);
    EXPECT_THAT(spawner->LiveEnemies(), testing::IsEmpty());
    EXPECT_EQ(spawner->CubePool().IdleCount(), 2);

    EXPECT_EQ(&Make<EnemyClassic2>(), &enemy);
    EXPECT_EQ(spawner->CubePool().IdleCount(), 0);
    // Pooling drops the connections to OnPool, so the end of this second life goes uncounted; a
    // listener has to connect again for each life.
    enemy.DestroyEnemy();
    EXPECT_EQ(pooled, 1) << "a handler serves for one life";
}

TEST_F(EnemyModel, ANewProfileGetsTheTutorialsLook) {
    const auto look = [](EnemyCube& enemy) {
        return enemy[{0, 0, 0}]->GetObject().Get<MeshRenderer>().material->Name();
    };
    EXPECT_EQ(look(Make<EnemyClassic>()), "enemy");
    AllStats::Global().FTUE = Data::FTUE();
    EXPECT_EQ(look(Make<EnemyClassic>()), "enemy_tutorial");
}

TEST_F(EnemyModel, ABreakUpThrowsHarmlessDebrisAwayFromTheShipAndHappensOnce) {
    int bumps = 0;
    Subscribe(*spawner, Event::OnEnemyBump, [&] { ++bumps; });
    auto& enemy = Make<EnemyClassicXOOX>({-1.5f, 0.5f, 1});
    Cube& left = *enemy[{0, 0, 0}];
    Cube& right = *enemy[{3, 0, 0}];
    const auto& collider = left.GetObject().Get<Collider>();
    EXPECT_EQ(EnemyCube::GetEnemyCubeCollision(collider), &enemy);

    enemy.DislocateWithPhysic(2);
    // The repeated call must do nothing, or the bump would be counted twice and the enemy would
    // enter the pool twice and later be handed to two callers.
    enemy.DislocateWithPhysic(2);
    EXPECT_EQ(bumps, 1);
    EXPECT_EQ(EnemyCube::GetEnemyCubeCollision(collider), nullptr);
    Seconds(0.3);
    EXPECT_LT(PositionOf(left).x, -3);
    EXPECT_GT(PositionOf(right).x, 3);
    Seconds(3);
    EXPECT_EQ(spawner->physicCubeContainer->ChildCount(), 0);

    auto& again = Make<EnemyClassicXOOX>();
    EXPECT_NE(&Make<EnemyClassicXOOX>({-1.5f, 0.5f, 50}), &again) << "it was pooled twice";
    // Half a second lets any speed left over from the break-up show: the reused cubes must still
    // stand at x -1.5 and 1.5.
    Seconds(0.5);
    EXPECT_THAT(SolidXY(again), testing::ElementsAre(std::array{-1.5f, 0.5f}, std::array{1.5f, 0.5f}));
    EXPECT_EQ(EnemyCube::GetEnemyCubeCollision(again[{0, 0, 0}]->GetObject().Get<Collider>()), &again);
}

TEST_F(EnemyModel, OneThatRunsIntoAnotherDocksAndBothGoOnAtTheFasterSpeed) {
    auto& chaser = Make<EnemyClassic>({0.5f, 0.5f, 33}, 6);
    auto& leader = Make<EnemyClassic>({0.5f, 0.5f, 30}, 0);
    // The gap of 3 closes at 6 a second until 0.95 is left, which takes about 0.34 s, so the two
    // travel docked for the rest of the second.
    Seconds(1);
    EXPECT_TRUE(chaser.IsDocked());
    EXPECT_FALSE(leader.IsDocked());
    EXPECT_EQ(leader.speedMultiplier.GetBaseValue(), 6);
    EXPECT_NEAR(PositionOf(chaser).z - PositionOf(leader).z, 0.95f, 1e-3f);

    const float before = PositionOf(chaser).z;
    leader.DislocateWithPhysic(2);
    EXPECT_FALSE(chaser.IsDocked());
    EXPECT_FLOAT_EQ(PositionOf(chaser).z, before);
    Frames();
    EXPECT_LT(PositionOf(chaser).z, before);
}

TEST_F(EnemyModel, DockingRefusesASecondParentAndACycleAndEndsWithPooling) {
    auto& a = Make<EnemyClassic>({-1.5f, 0.5f, 30});
    auto& b = Make<EnemyClassic>({0, 0.5f, 30}, 1);
    auto& c = Make<EnemyClassic>({1.5f, 0.5f, 30}, 5);
    a.Docking(b);
    b.Docking(c);
    // The caller becomes the parent, so the chain is a, b, c by now. This call is refused because
    // c already has b as its parent, and the next because a is c's own ancestor.
    a.Docking(c);
    c.Docking(a);
    EXPECT_EQ(c.GetObject().Parent(), &b.GetObject());
    EXPECT_FALSE(a.IsDocked());
    // The speed of a chain is the fastest in it, here c's 5. With c pooled, b's 1 remains, and the
    // new speed 6 of the reused c must not count.
    EXPECT_EQ(a.CheckSpeedHierarchy().GetBaseValue(), 5);

    c.DestroyEnemy();
    ASSERT_EQ(&Make<EnemyClassic>({1.5f, 0.5f, 60}, 6), &c);
    EXPECT_EQ(a.CheckSpeedHierarchy().GetBaseValue(), 1);
    Seconds(1);
    // 60 less one second at 6 is 54; the tolerance leaves room for the first step, which does not
    // move the enemy.
    EXPECT_NEAR(PositionOf(c).z, 54, 0.2f);
}

TEST_F(EnemyBehaviors, EachEnemyHasCopiesOfItsOwnWhoseFirstStepOnlyInitialises) {
    SetGroundSpeed(60);
    auto& one = Make<EnemyClassic>();
    Frames();
    // The first frame takes the behaviour from Initialize to Update without moving anything. The
    // second moves the enemy by 60 / 60 = 1, from 30 to 29.
    EXPECT_EQ(PositionOf(one).z, 30);
    auto& other = Make<EnemyClassic>({1.5f, 0.5f, 30});
    EXPECT_EQ(other.GetBehavior<MoveBehavior>()->GetState(), BehaviorState::Initialize);
    EXPECT_EQ(one.GetBehavior("move")->GetState(), BehaviorState::Update);
    EXPECT_EQ(one.GetBehavior<RotateBehavior>(), nullptr);
    Frames();
    EXPECT_FLOAT_EQ(PositionOf(one).z, 29);
}

TEST_F(EnemyBehaviors, ALogRollsRightOverALiftRisesAndFallsAndAClipPlaysOnce) {
    auto& log = Make<EnemyClassic3>({-1.5f, 0.5f, 10});
    auto& lift = Make<EnemyElevator>({-1.5f, 0.5f, 30});
    auto& slab = Make<EnemyClassic2>({-1.5f, 0.5f, 50});
    Seconds(1.25);
    EXPECT_LT(log.GetObject().Up().y, -0.95f);
    EXPECT_NEAR(PositionOf(lift).y, 2.7f, 0.1f);
    EXPECT_GT(slab.cubeContainer->LocalPosition().y, 0);
    Seconds(1.25);
    EXPECT_GT(log.GetObject().Up().y, 0.95f);
    EXPECT_NEAR(PositionOf(lift).y, 0.5f, 0.1f);
    EXPECT_EQ(slab.GetBehavior<AnimationBehavior>()->GetState(), BehaviorState::Inactive);
}

TEST_F(EnemyBehaviors, AViewBrakesBehindAListedFamilyOnlyAndRecoversWhenItIsGone) {
    SetGroundSpeed(20);
    const auto liftBehind = [&](EnemyCube& ahead) -> EnemyCube& {
        auto& lift = Make<EnemyElevator>(PositionOf(ahead) + Vec3(0, 0, 2));
        // The lift's own rise is switched off, so that its braking is tested on level ground.
        lift.GetBehavior<ElevatorBehavior>()->Abort();
        return lift;
    };
    auto& wary = liftBehind(Make<EnemyClassic>({-1.5f, 0.5f, 60}));
    auto& careless = liftBehind(Make<EnemyClassicXOXO>({-1.5f, 0.5f, 80}));
    Seconds(0.4);
    EXPECT_LT(wary.speedMultiplier.GetBaseValue(), -3);
    EXPECT_EQ(careless.speedMultiplier.GetBaseValue(), 0);
    Seconds(1);
    EXPECT_EQ(wary.speedMultiplier.GetBaseValue(), 0);
}

TEST_F(EnemyBehaviors, ABrakeStopsJustUnderItsEndSpeedWithTheGroundsCounted) {
    SetGroundSpeed(12);
    auto& enemy = Make<EnemyClassic>();
    BrakeBehavior brake(10, 6, 6);
    brake.Initialize(enemy);
    for (int frame = 0; frame < 60; ++frame)
        brake.Update();
    // The sum of the ground's 12 and a base value of about -2.05 gives 9.95. One recovery step of
    // 6 / 60 = 0.1 then leaves -1.95, not 0.
    EXPECT_NEAR(enemy.speedMultiplier.convertedValue(), 9.95f, 0.06f);

    SetGroundSpeed(0); // under its start speed, it recovers by degrees
    brake.Stop();
    brake.Update();
    EXPECT_NEAR(enemy.speedMultiplier.GetBaseValue(), -1.95f, 0.06f);
    EXPECT_EQ(brake.GetState(), BehaviorState::Terminate);
}

} // namespace
} // namespace Morvale::Halcyn::Testing
