/*
 * Runs colliders, rays and rigid bodies through simulated frames and compares what happened with
 * short event strings or positions. NewCollider hooks both signals of a collider to a shared list,
 * and Heard runs frames, then hands that list over and empties it. A test therefore places things,
 * calls Heard, changes something and calls Heard again, and sees just the events since the last
 * call.
 */
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace Morvale::Halcyn::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PhysicsTest : public EngineTest {
protected:
    /// Writes "name>other" for a trigger and "name|other" for a contact.
    template <class T = BoxCollider>
    T& NewCollider(const std::string& name, Vec3 position, bool trigger = false) {
        Object& object = NewObject(name);
        object.SetPosition(position);
        T& collider = object.Add<T>();
        collider.isTrigger = trigger;
        // The name is captured by value because the caller's string may be a temporary that is
        // gone when the signal fires. This recorder connects before a test's own callback does.
        collider.onTriggerEnter.Connect(
            object, [=, this](Collider& other) { heard.push_back(name + ">" + other.GetObject().name); });
        collider.onContactBegin.Connect(
            object, [=, this](Collider& other) { heard.push_back(name + "|" + other.GetObject().name); });
        return collider;
    }

    std::vector<std::string> Heard(int frames = 1) {
        Frames(frames);
        return std::exchange(heard, {});
    }

    std::vector<std::string> heard;
};

TEST_F(PhysicsTest, AnOverlapIsToldOnceToBothAndAgainAfterPartingOrSwitching) {
    auto& a = NewCollider("a", {0, 0, 0});
    auto& b = NewCollider("b", {0.9f, 0, 0});
    EXPECT_THAT(Heard(5), ElementsAre("a|b", "b|a"));

    // Unit boxes 1.1 apart leave a gap of 0.1. Widening b to 1.4 makes the half widths 0.5 + 0.7 =
    // 1.2, so they overlap again.
    a.isTrigger = b.isTrigger = true;
    b.GetObject().SetPosition({1.1f, 0, 0});
    EXPECT_THAT(Heard(2), IsEmpty());
    b.size.x = 1.4f;
    EXPECT_THAT(Heard(2), ElementsAre("a>b", "b>a"));

    // No frame runs between the two calls, yet the switch must count as a new meeting.
    b.SetEnabled(false);
    b.SetEnabled(true);
    EXPECT_THAT(Heard(2), ElementsAre("a>b", "b>a"));
}

TEST_F(PhysicsTest, AShipSizedTriggerMissesNoFastCubeAndHitsNoneBesideIt) {
    NewCollider("ship", {0, 0, 0}, true).size = {0.36f, 0.16f, 0.5f};
    for (const float step : {2.0f, 4.0f}) // 120 units a second, in a whole frame and in the longest
        for (int phase = 0; phase < 20; ++phase)
            for (const float x : {0.67f, 0.69f}) {
                Object& cube = NewCollider("cube", {x, 0, 6 + step * static_cast<float>(phase) / 20}).GetObject();
                for (; cube.Position().z > -12; cube.Translate({0, 0, -step}))
                    Frames();
                cube.Destroy();
                // A hit gives two entries, one from either side. The frame run here also completes
                // the cube's destruction before the next one is made.
                EXPECT_EQ(Heard().size(), x < 0.68f ? 2u : 0u) << step << " " << phase << " " << x;
            }
}

TEST_F(PhysicsTest, ShapesFollowTheirParentsPlaceTurnAndScale) {
    auto& probe = NewCollider<SphereCollider>("probe", {2, 0, 2}, true);
    probe.radius = 0.2f;
    Object& pivot = NewObject();
    auto& arm = NewCollider("arm", {0, 0, 0});
    arm.GetObject().SetParent(&pivot);
    arm.size = {3, 0.1f, 0.1f};
    // Doubled, the arm reaches 3 units from the pivot. The probe is about 2.83 away, out of reach
    // of the unscaled 1.5.
    pivot.SetLocalScale(Vec3(2));

    pivot.SetLocalEuler({0, 45, 0}); // the corner of its bounds holds the probe; the arm itself is far away
    EXPECT_THAT(Heard(), IsEmpty());
    pivot.SetLocalEuler({0, -45, 0});
    EXPECT_THAT(Heard(), ElementsAre("probe>arm", "arm>probe"));
}

TEST_F(PhysicsTest, WhatIsPlacedAnewSweepsNothing) {
    NewCollider("ship", {0, 0, 0}, true);
    auto& cube = NewCollider("cube", {0, 0, -4});
    Frames();
    // Switched off during the move, the cube must not be swept from -4 to 4 through the ship.
    cube.SetEnabled(false);
    cube.GetObject().SetPosition({0, 0, 4});
    cube.SetEnabled(true);
    Frames();
    // This jump of 104 units also crosses the ship and must stay silent, unlike the steps of 2 and
    // 4 that are swept above.
    cube.GetObject().SetPosition({0, 0, -100});
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(PhysicsTest, PairsAreToldInTheOrderTheyMetAndACallbackMayRemoveAnything) {
    auto& ship = NewCollider("ship", {0, 0, 0}, true);
    // Created in reverse of the order in which the ship meets them, so creation order cannot pass
    // for meeting order.
    auto& last = NewCollider("last", {0, 0, 6});
    auto& second = NewCollider("second", {0, 0, 4});
    auto& first = NewCollider("first", {0, 0, 2});
    first.onTriggerEnter.Connect(first, [&](Collider&) {
        second.GetObject().SetActive(false);
        first.GetObject().Destroy();
        throw std::runtime_error("in a callback");
    });
    last.onTriggerEnter.Connect(last, [&](Collider&) { ship.GetObject().Destroy(); });
    Frames();
    ship.GetObject().SetPosition({0, 0, 8});
    // Second was switched off before its turn and drops out. The exception does not stop the later
    // pair, and last still hears of the ship, since its recorder runs before the callback that
    // destroys it.
    EXPECT_THAT(Heard(3), ElementsAre("ship>first", "first>ship", "ship>last", "last>ship"));
    EXPECT_TRUE(log.Take("in a callback"));
}

TEST_F(PhysicsTest, LayersKeepCollidersApart) {
    auto& a = NewCollider("a", {0, 0, 0});
    NewCollider("b", {0, 0, 0}).GetObject().layer = 5;
    // The rule is symmetric: it is set as 5, 0 and lifted as 0, 5. Afterwards the mask on one
    // collider alone is enough to keep the pair apart.
    Physics::SetLayersMeet(5, 0, false);
    EXPECT_THAT(Heard(), IsEmpty());
    Physics::SetLayersMeet(0, 5, true);
    a.ignoredLayers = MaskOf(5);
    EXPECT_THAT(Heard(), IsEmpty());
    a.ignoredLayers = 0;
    EXPECT_THAT(Heard(), ElementsAre("a|b", "b|a"));
}

TEST_F(PhysicsTest, ARayFindsTheNearestOfItsLayersWithinReachButNotWhatItStartsIn) {
    NewCollider("around", {0, 0, 0});
    auto& far = NewCollider("far", {0, 0, 9});
    far.GetObject().layer = 3;
    auto& near = NewCollider<SphereCollider>("near", {0, 0, 5});

    // The direction has length 2, but distance is in world units: 5 minus the radius 0.5. No frame
    // has run yet, so the ray must see colliders just created.
    const auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 2}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &near);
    EXPECT_NEAR(hit->distance, 4.5f, 0.01f);
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, Axis::forward, 20, MaskOf(3)).value().collider, &far);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Axis::forward, 4.4f));
    EXPECT_FALSE(Physics::Raycast({0.6f, 0, 0}, Axis::forward, 20));
}

TEST_F(PhysicsTest, ABodyFallsUnlessAsleepKinematicOrPaused) {
    Object& object = NewCollider("body", {0, 0, 0}).GetObject();
    auto& body = object.Add<RigidBody>();
    Seconds(1);
    EXPECT_NEAR(object.Position().y, Physics::gravity.y / 2, 0.1f);

    const auto staysPut = [&] {
        // One frame passes before the place is noted, so a change of state has taken hold by then.
        Frames();
        const Vec3 before = object.Position();
        Frames(5);
        return object.Position() == before;
    };
    body.Sleep();
    EXPECT_TRUE(staysPut());
    body.WakeUp();
    EXPECT_FALSE(staysPut());
    body.SetKinematic(true);
    EXPECT_TRUE(staysPut());
    body.SetKinematic(false);
    Time::SetScale(0);
    EXPECT_TRUE(staysPut());
}

TEST_F(PhysicsTest, AnExplosionFadesWithDistanceAndThrownBodiesPushEachOther) {
    auto& thrown = NewCollider("thrown", {5, 0, 0}).GetObject().Add<RigidBody>();
    auto& struck = NewCollider("struck", {8, 0, 0}).GetObject().Add<RigidBody>();
    thrown.mass = 2;
    // The mass must be set first, because the velocity changes at once. Half the radius away
    // leaves half the force: 1200 / 2 = 600, which over a sixtieth of a second gives 10.
    thrown.AddExplosionForce(2400, {0, 0, 0}, 10);
    struck.AddExplosionForce(2400, {0, 0, 0}, 7);
    EXPECT_FLOAT_EQ(thrown.Velocity().x, 10);
    EXPECT_EQ(struck.Velocity(), Vec3(0));
    Seconds(0.5);
    EXPECT_GT(struck.Velocity().x, 5);
}

} // namespace
} // namespace Morvale::Halcyn::Testing
