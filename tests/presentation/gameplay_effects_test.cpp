/*
 * Checks the effects that answer game events: slow motion, shockwaves and vibration. Slow motion
 * moves on only with the game tick, which the fixture's Tick raises after each frame, whereas a
 * shockwave needs plain frames and follows the time scale. Vibration is read from the device's
 * latest pattern, which is empty after a cancel.
 */
#include "engine/physics/collider.h"
#include "presentation/audio_fixture.h"
#include "presentation/effects/halcyn_effects.h"
#include "presentation/effects/shockwave_effect.h"

namespace Morvale::Halcyn::Testing {
namespace {

using namespace Presentation;
using testing::ElementsAre;

class GameplayEffects : public AudioFixture {
protected:
    /// Runs frames with the game tick, and gives the time scale after each.
    std::vector<float> Tick(double seconds) {
        // One entry for each frame, so a case can check the whole course and not just its end.
        std::vector<float> scales;
        for (int frame = 0; frame < RoundToInt(seconds * Time::framesPerSecond); ++frame) {
            Frames();
            HalcynEvents::InvokeGameUpdate();
            scales.push_back(Time::Scale());
        }
        return scales;
    }
};

TEST_F(GameplayEffects, SlowMotionEntersHoldsAndLeavesWithoutFlicker) {
    // Half a second in, two of hold and one out, 3.5 s of ticks together. After 0.25 s the scale
    // is halfway from 1 to 0.2, which is 0.6. At 2.45 s it still holds, at 3.45 s it is just short
    // of 1, and at 3.65 s the effect is over and its reference empty.
    const auto effect =
        HalcynEffects::SlowmotionEffect(Curve::Linear(0, 1, 0.5f, 0.2f), 2, Curve::Linear(0, 0.2f, 1, 1));
    EXPECT_NEAR(Tick(0.25).back(), 0.6, 0.01);
    Seconds(5); // without the tick it stands
    EXPECT_FLOAT_EQ(Tick(2.2).back(), 0.2f);
    EXPECT_TRUE(std::ranges::is_sorted(Tick(1)));
    EXPECT_LT(Time::Scale(), 1);
    EXPECT_EQ(Tick(0.2).back(), 1);
    EXPECT_FALSE(effect);
}

TEST_F(GameplayEffects, ANewSlowMotionEndsTheOneBefore) {
    HalcynEffects::SlowmotionEffect(0.3f, SlowmotionEffect::untilStopped);
    EXPECT_EQ(Tick(3).back(), 0.3f);
    HalcynEffects::SlowmotionEffect(0.5f, SlowmotionEffect::untilStopped);
    EXPECT_EQ(Tick(1).back(), 0.5f);
    HalcynEffects::AbortSlowMotionEffect();
    EXPECT_THAT(Tick(1), testing::Each(1));
    EXPECT_EQ(AllStats::Temporary().runTimescale.Get(), 1);
}

TEST_F(GameplayEffects, AShockwaveGrowsInScaledTimeAndThenGoes) {
    Ref<Object> wave;
    Subscribe(owner, Event::OnShockWaveWave, [&](Object& spawned) { wave = spawned; });
    HalcynEffects::ShockwaveEffect({1, 0, 0}, 10, 20, 10);
    // At half speed 3.8 s count as 1.9 and 4.1 s as 2.05, so the collider stops at about 2 scaled
    // seconds.
    Time::SetScale(0.5f);
    Seconds(3.8);
    ASSERT_TRUE(wave);
    EXPECT_TRUE(wave->Get<SphereCollider>().Running());
    Seconds(0.3);
    EXPECT_FALSE(wave->Get<SphereCollider>().Running());
    Seconds(1);
    EXPECT_FALSE(wave);

    // With the run's time standing still no wave may linger: two frames later there is none.
    AllStats::Temporary().runTimescale.Mod = [](float) { return 0.0f; };
    HalcynEffects::ShockwaveEffect({0, 0, 0}, 10, 20, 2);
    Frames(2);
    EXPECT_FALSE(wave);
}

TEST_F(GameplayEffects, VibrationFollowsTheSettingAndSwitchingItOffEndsAPattern) {
    // A reference to the device's optional, so each check below sees the state after the latest
    // event.
    const auto& latest = device.vibrator->latest;
    const auto setVibration = [&](bool on) {
        AllStats::Global().Vibration = on;
        Raise(Event::OnVibrationChanged);
    };
    setVibration(true);
    InvokeUnmanaged(Event::OnBounce, owner);
    EXPECT_THAT(latest.value().pattern, ElementsAre(0, 150));
    InvokeUnmanaged(Event::OnSecondTierDeadZone);
    EXPECT_EQ(latest.value().repeatIndex, 0);

    // The dead zone's pattern is still the latest one here, and the setting has to clear it as
    // well as keep out the crash that follows.
    setVibration(false);
    EXPECT_FALSE(latest);
    Raise(Event::OnCrash);
    EXPECT_FALSE(latest);

    setVibration(true);
    Raise(Event::OnCrash);
    EXPECT_THAT(latest.value().pattern, ElementsAre(0, 300));
    Raise(Event::OnDeath);
    EXPECT_FALSE(latest);
}

} // namespace
} // namespace Morvale::Halcyn::Testing
