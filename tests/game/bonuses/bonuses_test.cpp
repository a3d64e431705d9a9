/*
 * Plays real runs to check how bonuses start, last, cool down and end, including across pauses,
 * crashes and revives. Cases fire a bonus through its HUD button, a key or the activation event,
 * advance time, then compare the HUD timer, the shared BonusValues and the event counts. Checks
 * often sit a few tenths of a second on either side of an expected end, so changing one wait
 * shifts the later ones. The last cases cover bonus prices, data checks and saved levels.
 */
#include "support/run_test.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rich_text.h"
#include "engine/particles/particle_system.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/bonuses/bonus_activator.h"
#include "game/bonuses/bonus_values.h"
#include "game/bonuses/bonuses.h"
#include "game/controls/control_values.h"
#include "game/hud/hud_bonuses.h"
#include "presentation/music/music_player.h"

namespace Morvale::Halcyn::Testing {
namespace {

using namespace Game;

// Starts each case in an equipped stage and waits for the first bonus button, since the helpers
// look bonuses up in the HUD.
class BonusTest : public RunTest {
protected:
    void SetUp() override {
        StartSafeStage("equip");
        Play(R"(within 2 /buttons has "Bonus1")");
    }

    // Searches by type, so cases don't depend on which slot holds a bonus. A missing type throws
    // at once with a reason.
    static BonusActivator& Button(BonusType type) {
        for (const auto& activator : The<HUD_BonusCommon>().bonusActivators)
            if (activator->Type() == type)
                return *activator;
        throw std::logic_error("no slot holds that bonus");
    }
    static BonusTimer& Timer(BonusType type) { return *Button(type).bonusTimer; }
    // Clicks the button as a player would, so the button may refuse. Cases that must restart a
    // running bonus raise OnBonusActivated directly instead.
    void Fire(BonusType type) { Play("click " + Button(type).GetObject().name); }

    // Reads the effect on the game, not the timer. The multiplier has no flag and counts as in
    // force when it equals 2; a type outside the map makes at() throw.
    static bool InForce(BonusType type) {
        const auto& values = BonusValues::Values();
        return std::map<BonusType, bool>{{BonusType::Magnet, values.magnetActive},
                                         {BonusType::Multiplicator, values.softMultiplicator == 2},
                                         {BonusType::Shield, values.shieldActive},
                                         {BonusType::Slowmotion, values.slowmotionActive},
                                         {BonusType::Shockwave, values.shockwaveActive}}
            .at(type);
    }

    /// Brakes until the dead zone is about to catch the ship, fires the bonus, and stops on the death screen.
    void DieByDeadZoneWith(BonusType type) {
        Play("key down Space\nwithin 10 /run/deadZone above 0.8");
        Fire(type);
        Play("until CrashState 5\nkey up Space\nuntil DeathState 5\nseconds 1");
    }
    void Revive() { Play("click Revive\nuntil GameState 1"); }
};

class EveryBonusTest : public BonusTest, public testing::WithParamInterface<BonusType> {};

INSTANTIATE_TEST_SUITE_P(, EveryBonusTest,
                         testing::Values(BonusType::Magnet, BonusType::Multiplicator, BonusType::Shield,
                                         BonusType::Slowmotion, BonusType::Shockwave),
                         [](const auto& entry) { return std::string(ToString(entry.param)); });

TEST_P(EveryBonusTest, LastsItsDurationAcrossAPauseThenCoolsDown) {
    const BonusType type = GetParam();
    const BonusTimer& timer = Timer(type);
    // These are references to live counters, so later reads see events raised after this point. A
    // copy would stay frozen.
    const int& fired = Count(Event::OnBonusActivated);
    const int& expired = Count(Event::OnBonusExpired);

    Fire(type);
    Driver().Seconds(timer.Duration() / 2);
    // This click at half time must be ignored, as must the one during cooldown: fired is still 1
    // after three clicks.
    Fire(type);
    // The 30 seconds spent paused must not use up the bonus, so the fill is still about half.
    Play("click Pause\nuntil PauseState 1\nseconds 30\nclick Resume\nuntil GameState 1");
    EXPECT_NEAR(timer.bonusFillImage->fillAmount, 0.5f, 0.04f);

    Driver().Seconds(timer.Duration() / 2 - 0.4);
    EXPECT_TRUE(InForce(type));
    // Passes the end by about 0.2 s, and the cooldown has been running for that long.
    Driver().Seconds(0.6);
    EXPECT_FALSE(InForce(type));
    EXPECT_EQ(expired, 1);
    EXPECT_EQ(BonusValues::Values().GetObject().ChildCount(), 0);

    Fire(type);
    // With that 0.2 s, about 2.6 s of cooldown remain, shown as 3s.
    Driver().Seconds(timer.Cooldown() - 2.8);
    EXPECT_EQ(timer.cooldownText->Text(), "3s");
    EXPECT_EQ(fired, 1);
    Driver().Seconds(3);
    EXPECT_EQ(timer.bonusFillImage->fillAmount, 1);
    Fire(type);
    EXPECT_TRUE(InForce(type));
}

TEST_P(EveryBonusTest, FiredAgainStartsOverAndLeavesNothingBehind) {
    const BonusType type = GetParam();
    const float duration = Timer(type).Duration();
    const float handling = ControlValues::maneuverability().maxLateralAcceleration;
    const int& expired = Count(Event::OnBonusExpired);

    Fire(type);
    Driver().Seconds(duration / 2);
    // Restarts the bonus at half time. The first countdown must be dropped, or the bonus would end
    // half a duration early and expire twice.
    InvokeUnmanaged(Event::OnBonusActivated, type);
    Driver().Seconds(duration - 0.3);
    EXPECT_TRUE(InForce(type));
    Driver().Seconds(0.6);
    EXPECT_FALSE(InForce(type));
    EXPECT_EQ(expired, 1);
    // Slow motion changes both time scale and handling, so a restart that stacked its effect would
    // leave one of them altered here.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(ControlValues::maneuverability().maxLateralAcceleration.Get(), handling);
    EXPECT_TRUE(std::ranges::empty(The<BonusValues>().GetObject().Children()));
}

TEST_P(EveryBonusTest, KeepsItsTimeFromTheDeadZoneToTheRevive) {
    const BonusType type = GetParam();
    const int& expired = Count(Event::OnBonusExpired);
    DieByDeadZoneWith(type);
    // Death suspends the other three bonuses, while these two stay in force.
    EXPECT_EQ(InForce(type), type == BonusType::Multiplicator || type == BonusType::Shield);

    Revive();
    // The fill is the fraction left, so multiplying by the duration gives seconds: 0.9 of a 10 s
    // bonus would be 9 s.
    const float left = Timer(type).bonusFillImage->fillAmount * Timer(type).Duration();
    EXPECT_GT(left, Timer(type).Duration() - 2);
    Driver().Seconds(left - 0.1);
    EXPECT_TRUE(InForce(type));
    Driver().Seconds(0.2);
    EXPECT_FALSE(InForce(type));
    // One expiry in total means the suspension at death was not counted as one.
    EXPECT_EQ(expired, 1);
}

TEST_F(BonusTest, KeysAndPadFireTheirSlotsOnlyWhileTheShipFlies) {
    const int& fired = Count(Event::OnBonusActivated);
    // Keys pressed during a pause, after the hit or on the death screen must not fire anything,
    // nor be kept for later.
    Play("click Pause\nuntil PauseState 1\nkey press 1\nframes 2\nclick Resume\nuntil GameState 1");
    HitAnEnemy();
    Play("key press 1\nuntil DeathState 5\nseconds 1\nkey press 4\nframes 2");
    EXPECT_EQ(fired, 0);

    Revive();
    Play("key press 1\nbutton down East\nframes 2");
    Play(R"(expect /run/bonuses ["Magnet","Multiplicator"])");
}

TEST_F(BonusTest, ShieldTakesOneWallEvenAstrideTwoLanesAndLeavesNoCountdownBehind) {
    const int& expired = Count(Event::OnBonusExpired);
    const int& crashes = Count(Event::OnCrash);
    const float duration = Timer(BonusType::Shield).Duration();
    // The ship must be at the centre for the wall to be met astride two lanes.
    ASSERT_NEAR(ShipX(), 0, 0.05f);
    Fire(BonusType::Shield);
    Driver().Seconds(duration - 2);
    // God mode is lifted just for the wall, so that the shield alone prevents the crash.
    AllStats::Global().godMode = false;
    LayWallAhead();
    Driver().Seconds(0.4);
    AllStats::Global().godMode = true;
    EXPECT_EQ(crashes, 0);
    EXPECT_EQ(expired, 1);
    EXPECT_EQ(Timer(BonusType::Shield).State(), BonusTimer::eState::Cooldown);

    // The wall used up the shield with about 1.6 s left. If that old countdown survived, it would
    // end this new shield long before its time.
    InvokeUnmanaged(Event::OnBonusActivated, BonusType::Shield);
    Driver().Seconds(duration - 0.2);
    EXPECT_TRUE(InForce(BonusType::Shield));
    Driver().Seconds(0.4);
    HitAnEnemy();
}

TEST_F(BonusTest, SlowMotionSlowsTheRunButNotTheHandlingAndGivesWayToACrash) {
    const auto steering = [] { return ControlValues::maneuverability().maxLateralAcceleration.Get(); };
    const float usual = steering();
    const auto expectPace = [&](float pace) {
        Driver().Frames(3);
        EXPECT_FLOAT_EQ(Time::Scale(), pace);
        EXPECT_FLOAT_EQ(Presentation::MusicPlayer::Speed(), pace);
        // Handling rises as time slows: at pace 0.5 the lateral acceleration doubles, so the ship
        // steers as usual in real time.
        EXPECT_FLOAT_EQ(steering(), usual / pace);
    };

    Fire(BonusType::Slowmotion);
    expectPace(0.5f);
    HitAnEnemy();
    // The crash must restore handling at once, without waiting for the bonus to end; the revive
    // then brings the slow pace back.
    EXPECT_FLOAT_EQ(steering(), usual);
    AllStats::Global().godMode = true;
    Play("until DeathState 5\nseconds 1");
    Revive();
    expectPace(0.5f);
    Play("within 7 /run/bonuses []");
    expectPace(1);
}

TEST_F(BonusTest, ShockwaveSendsOneWaveABeatAndNoneWhileTheShipIsLost) {
    const int& waves = Count(Event::OnShockWaveWave);
    DieByDeadZoneWith(BonusType::Shockwave);
    const int beforeRevive = waves;
    Revive();
    Driver().Frames(2);
    // Waves owed for beats that passed while the ship was lost would push this above 2.
    EXPECT_LE(waves - beforeRevive, 2) << "the revive's own, and at most one beat";

    const int before = waves;
    Driver().Seconds(2);
    // At 120 beats per minute, two seconds give 4 waves. The tolerance of 1 covers where in a beat
    // the window starts.
    EXPECT_NEAR(waves - before, 2 * Presentation::MusicPlayer::Bpm() / 60, 1);

    Play("within 4 /run/bonuses []");
    const int atTheEnd = waves;
    Driver().Seconds(2);
    EXPECT_EQ(waves, atTheEnd);
}

TEST_F(BonusTest, MagnetStopsItsParticlesAheadOfItsEnd) {
    auto& magnet = The<MagnetBonus>();
    Fire(BonusType::Magnet);
    const auto& particles = *magnet.GetObject().FindInChildren<ParticleSystem>();
    // Stops 0.2 s before the particles should end, which is delay seconds ahead of the bonus
    // itself. The next step lands 0.2 s after, with the magnet still in force.
    Driver().Seconds(Timer(BonusType::Magnet).Duration() - magnet.delay - 0.2);
    EXPECT_TRUE(particles.IsEmitting());
    Driver().Seconds(0.4);
    EXPECT_FALSE(particles.IsEmitting());
    EXPECT_TRUE(InForce(BonusType::Magnet));
}

using BonusDataTest = RunTest;

TEST_F(BonusDataTest, PricesRoundToTheEvenMultiple) {
    BonusObject bonus;
    bonus.priceExpression = MathExpression("x");
    bonus.roundTo = 50;
    // Ties go to the even multiple: 125 / 50 is 2.5 and becomes 2, giving 100, while 3.5 becomes
    // 4, giving 200. 160 is no tie and goes to the nearest, 150.
    for (const auto& [raw, price] : {std::pair{125, 100.0f}, {175, 200.0f}, {160, 150.0f}})
        EXPECT_EQ(bonus.PriceByLevel(raw), price);
}

TEST_F(BonusDataTest, ATypeListedTwiceIsRefused) {
    Driver();
    BonusData data = BonusData::Shipped();
    // Edits a local copy, so the duplicate stays out of the shipped data.
    data.bonusList.push_back(data.bonusList.front());
    EXPECT_THROW(data.Init(), AssetError);
}

TEST_F(BonusDataTest, TheSavedLevelSetsTheDuration) {
    Play("veteran\nequip");
    const BonusObject& magnet = BonusValues::Data()[BonusType::Magnet];
    // The level is set before the stage starts, and the bonus must then last Duration(2), checked
    // 0.1 s either side of its end.
    AllStats::Global().BonusLevels[BonusType::Magnet].SetValue(2);
    StartSafeStage();
    InvokeUnmanaged(Event::OnBonusActivated, BonusType::Magnet);
    Driver().Seconds(magnet.Duration(2) - 0.1);
    EXPECT_TRUE(The<MagnetBonus>().IsActive());
    Driver().Seconds(0.2);
    EXPECT_FALSE(The<MagnetBonus>().IsActive());
}

} // namespace
} // namespace Morvale::Halcyn::Testing
