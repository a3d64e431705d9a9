/*
 * Checks the way from raw input to ship movement: the easing of a single value, the steering
 * schemes and their brake areas, the bounce off a wall, the camera and the settings that alter
 * them. The first fixture steps an eased value by hand; the second drives a whole run through
 * scripted input and reads the result from the control model, the run and the event counts. Time
 * is counted in frames, 60 to the second, so the expected durations are step counts and do not
 * depend on the machine.
 */
#include "engine/canvas/widgets.h"
#include "engine/input/input.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/controls/camera_settings.h"
#include "game/controls/control_model.h"
#include "game/controls/control_values.h"
#include "game/controls/gyro_checker.h"
#include "game/controls/touch_areas.h"
#include "game/ship/player.h"
#include "game/ship/ship_blackboard.h"
#include "game/ship/ship_companions.h"
#include "support/engine_test.h"
#include "support/run_test.h"

namespace Morvale::Halcyn::Testing {
namespace {

using namespace Game;

// Uses straight curves, so the time for a change is its distance divided by the power: 100 at 50
// takes two seconds, and 100 at 100 takes one.
class EasedValue : public EngineTest {
protected:
    EasedValue() {
        eased.accelerationCurve = eased.decelerationCurve = Curve::Linear(0, 0, 1, 1);
        eased.accelerationPower = 50;
        eased.decelerationPower = 100;
        // The value asks for its target through this call, so a test changes the course just by
        // assigning the member.
        eased.Init([this] { return target; });
        Frames();
    }

    // Compares exactly, which works because the easing ends on the target itself. The cap of 1000
    // ends the loop if it never arrives. The value stays where it stopped, so the next call starts
    // from there.
    int StepsToReach(float wanted) {
        target = wanted;
        int steps = 0;
        for (; eased.Value() != wanted && steps < 1000; ++steps)
            eased.Update();
        return steps;
    }

    float target = 0;
    AccelerableFloat eased;
};

TEST_F(EasedValue, RisesAndFallsAtItsOwnPowers) {
    // 100 / 50 is 2 seconds or 120 steps, and one more step to take up the new target.
    EXPECT_NEAR(StepsToReach(100), 121, 1);
    EXPECT_NEAR(StepsToReach(0), 61, 1);
    eased.normalize = true;
    EXPECT_NEAR(StepsToReach(50), 181, 1);
}

TEST_F(EasedValue, ANewTargetRestartsFromTheCurrentValue) {
    target = 100;
    // 61 updates: the first takes up the target, and the other 60 are half of the 120 that the
    // whole rise needs.
    for (int step = 0; step <= 60; ++step)
        eased.Update();
    const float midway = eased.Value();
    EXPECT_NEAR(midway, 50, 0.01);

    target = 0;
    eased.Update();
    EXPECT_EQ(eased.Value(), midway);
    // From 50 at a power of 100 it is half a second, 30 steps. The step that takes up the target
    // was already made above.
    EXPECT_NEAR(StepsToReach(0), 30, 1);
}

class Controls : public RunTest {
protected:
    // Raises the event and writes no option itself; a test that needs the saved mode as well has
    // to set it.
    static void SwitchTo(InputMode mode) { InvokeUnmanaged(Event::OnChangeControl, mode); }

    // Measures in game frames, not by the clock. If the condition is never met, the expectation
    // fails, but the time run so far is still returned.
    double SecondsUntil(const std::function<bool()>& condition) {
        const auto start = Time::FrameCount();
        EXPECT_TRUE(Driver().RunUntil(condition, 10));
        return static_cast<double>(Time::FrameCount() - start) / Time::framesPerSecond;
    }

    /// The eased forward speed of each of that many frames, with the input given first.
    std::vector<float> SpeedsAfter(const std::string& input, int frames) {
        Play(input);
        std::vector<float> speeds;
        for (int frame = 0; frame < frames; ++frame) {
            Play("frames 1");
            speeds.push_back(ControlValues::acceleration().accelerationModel.Value());
        }
        return speeds;
    }

    /// How often the speed turns from falling to rising or back.
    static int Turns(const std::vector<float>& speeds) {
        int turns = 0;
        float lastStep = 0;
        for (std::size_t frame = 1; frame < speeds.size(); ++frame) {
            const float step = speeds[frame] - speeds[frame - 1];
            // A level stretch keeps the last direction, so 150, 140, 140, 150 counts as one turn.
            if (step == 0)
                continue;
            // The first movement has nothing before it to turn from, so it adds nothing.
            turns += lastStep != 0 && (step > 0) != (lastStep > 0);
            lastStep = step;
        }
        return turns;
    }
};

TEST_F(Controls, TheStarterShipAnswersAtOnceAndCrossesTheRoadInUnderASecond) {
    StartSafeStage();
    Play("key down Left\nframes 1");
    EXPECT_LT(ShipX(), 0);

    // With the frame above, the key is held for 12 frames, a fifth of a second. Four more let the
    // ship settle, and after that it must not drift at all.
    Play("frames 11\nkey up Left\nframes 4");
    const float afterTap = ShipX();
    EXPECT_NEAR(afterTap, -1, 0.1) << "a fifth of a second is one lane";
    Play("frames 30");
    EXPECT_EQ(ShipX(), afterTap);

    The<Player>().GetObject().SetPosition({-1.9f, 0.4f, 0});
    Play("key down D");
    // From -1.9 to 1.9 is 3.8 units, nearly the whole road, steered with the other key for right.
    EXPECT_NEAR(SecondsUntil([] { return ShipX() > 1.9f; }), 0.8, 0.06);
}

TEST_F(Controls, EverySchemeSteersBothWaysAndBrakes) {
    struct Case {
        // Input for the right also lets go of the left where a scheme needs it, since the steps
        // run one after another on the same ship.
        InputMode mode;
        const char *left, *right, *centre, *brake, *release;
    };
    const Case cases[] = {
        {InputMode::analog, "key down Left", "key up Left\nkey down Right", "key up Right", "key down Space",
         "key up Space"},
        {InputMode::analog, "axis -1", "axis 1", "axis 0", "button down", "button up"},
        {InputMode::analog, "mouse down 0.5 0.6\nframes 1\nmouse move 0.3 0.6", "mouse move 0.7 0.6",
         "mouse up 0.7 0.6", "mouse down 0.9 0.45", "mouse up 0.9 0.45"},
        {InputMode::runner, "pointer down 0 0.2 0.6", "pointer up 0 0.2 0.6\npointer down 1 0.8 0.6",
         "pointer up 1 0.8 0.6", "pointer down 2 0.5 0.6", "pointer up 2 0.5 0.6"},
        {InputMode::gyro, "tilt -30", "tilt 30", "tilt 1", "pointer down 0 0.3 0.6", "pointer up 0 0.3 0.6"},
        {InputMode::controller, "axis -1", "axis 1", "axis 0", "button down", "button up"},
    };
    for (const Case& scheme : cases) {
        SCOPED_TRACE(fmt::format("{}: {}", ToString(scheme.mode), scheme.left));
        // Each case starts the game anew, so its mode is in place before the stage loads and no
        // held key or finger carries over.
        Quit();
        StartSafeStage(
            fmt::format("patch /globalStats/<OptionControl>k__BackingField/value {}", static_cast<int>(scheme.mode)));
        // 12 frames are enough for the steering to reach its limit, 0.4 to either side.
        const auto after = [&](const char* input) {
            Play(input);
            Play("frames 12");
            return The<ControlModel>().Value();
        };
        EXPECT_NEAR(after(scheme.left), -0.4, 1e-3);
        EXPECT_LT(ShipX(), -0.5);
        EXPECT_NEAR(after(scheme.right), 0.4, 1e-3);
        // Exactly zero, even for the tilt of 1: so small a lean does not steer.
        EXPECT_EQ(after(scheme.centre), 0);
        after(scheme.brake);
        EXPECT_TRUE(Live().Braking);
        after(scheme.release);
        EXPECT_FALSE(Live().Braking);
    }
}

TEST_F(Controls, TheActiveBrakeAreaHoldsTheEventsThroughAnySwitches) {
    StartSafeStage();
    const int& engaged = Count(Event::OnBrakeEngage);
    const int& released = Count(Event::OnBrakeRelease);

    // The second switch deactivates an area that is still waiting for the events.
    SwitchTo(InputMode::gyro);
    SwitchTo(InputMode::analog);
    Play("frames 2");
    SwitchTo(InputMode::gyro);
    // Finger and key overlap, yet the brake engages once, and lifting the key does not release it.
    Play("frames 2\npointer down 0 0.5 0.6\nkey down Down\nframes 2\nkey up Down\nframes 2");
    EXPECT_EQ(engaged, 1);
    EXPECT_TRUE(Live().Braking) << "the finger is still down";

    // The finger is still down, so it is the switch itself that has to release the brake.
    SwitchTo(InputMode::controller);
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(Live().Braking);
}

TEST_F(Controls, BrakingWaitsForTheFirstStageButAReleaseNeverDoes) {
    StartRun();
    Play("key down Space\nframes 2\nexpect /run/braking false\nkey up Space\nframes 2");

    AllStats::Global().FTUE.tutorialOver = false;
    Play("key down Space\nframes 2\nexpect /run/braking true");
    // Set back while the key is held, so the release arrives at a time when a new press would be
    // ignored.
    AllStats::Global().FTUE.tutorialOver = true;
    Play("key up Space\nframes 2\nexpect /run/braking false");
}

TEST_F(Controls, AWallThrowsTheShipBackAndSlowsIt) {
    StartSafeStage();
    const int& bounces = Count(Event::OnBounce);
    // Multiplying by the side mirrors the position, so the same bounds serve both walls.
    for (const auto& [key, side] : {std::pair{"Right", 1.0f}, {"Left", -1.0f}}) {
        const int before = bounces;
        Play(fmt::format("key down {}", key));
        SecondsUntil([&] { return bounces > before; });
        EXPECT_NEAR(ShipX() * side, 1.95, 0.05);
        Play(fmt::format("key up {}\nframes 15", key));
        EXPECT_LT(Live().PlayerRelativeVelocity, 0.9);

        Play("seconds 1");
        EXPECT_NEAR(ShipX() * side, 1.65, 0.15);
        EXPECT_EQ(Player::Velocity(), Vec2(0, 150));
        // One bounce for each hit: the ship thrown back must not touch the wall again.
        EXPECT_EQ(bounces, before + 1);
    }
}

TEST_F(Controls, TheSpeedEasesStraightToEachTargetOfTheBrakeAndOfABounce) {
    StartSafeStage();
    const float cruise = ControlValues::acceleration().maxForwardVelocity;
    const std::vector<float> braking = SpeedsAfter("key down Space", 60);
    EXPECT_EQ(Turns(braking), 0) << testing::PrintToString(braking);
    EXPECT_EQ(braking.back(), ControlValues::acceleration().minForwardVelocity());
    const std::vector<float> released = SpeedsAfter("key up Space", 120);
    EXPECT_EQ(Turns(released), 0) << testing::PrintToString(released);
    EXPECT_EQ(released.back(), cruise);

    const int& bounces = Count(Event::OnBounce);
    Play("key down Right");
    // Sampling starts as soon as the bounce is counted; later, the fall could be over and only the
    // rise would be seen.
    ASSERT_TRUE(Driver().RunUntil([&] { return bounces > 0; }, 5));
    const std::vector<float> bounced = SpeedsAfter("key up Right", 90);
    EXPECT_EQ(Turns(bounced), 1) << "down and up again: " << testing::PrintToString(bounced);
    EXPECT_LT(*std::ranges::min_element(bounced), cruise);
    EXPECT_EQ(bounced.back(), cruise);
}

TEST_F(Controls, TheFlownShipIsTheSelectedOneWhenOwnedAndElseTheStarter) {
    // An owned ship is flown as selected. One that was not unlocked and a name that no ship has
    // both fall back to the starter.
    const std::pair<const char*, const char*> selectedAndFlown[] = {
        {"Skerry", "Skerry"}, {"Aurion", "Corvel"}, {"Nonesuch", "Corvel"}};
    for (const auto& [selected, flown] : selectedAndFlown) {
        Quit();
        Driver();
        auto& profile = AllStats::Global();
        profile.UnlockedShip.UnlockShip("Skerry");
        profile.SelectedShipName = selected;
        StartRun();

        const auto& ships = ShipBlackboard::Shipped();
        const ShipData& ship = ships.GetShipData(ships.GetShipIndex(flown));
        auto* tier = profile.UnlockedShip.GetShipStat(flown, ShipStatTier::ShipStatType::Maneuverability);
        // Raised after the start, so the control values have to read the tier anew. Seven tiers
        // add 14, two each, while the brake stays at its tier 0.
        tier->SetValue(7);
        EXPECT_EQ(ControlValues::maneuverability().maxLateralAcceleration.Get(),
                  ship.ManeuverabilityEvaluate(ship.baseManeuverability + 14));
        EXPECT_EQ(ControlValues::acceleration().accelerationModel.decelerationPower.Get(), ship.GetShipBrake(0));
        EXPECT_TRUE(The<Player>().GetObject().FindDescendant(flown)) << selected;
    }
}

TEST_F(Controls, TheCameraFollowsALeftRollOnlyUpTo45Degrees) {
    StartRun();
    RunnerInput scheme;
    scheme.follow = The<ControlModel>().follow;
    scheme.follow.inclinationReduce = 2;
    // Halved, 30 gives 15 and -60 gives -30. The 60 is past the limit and leaves the camera at the
    // 15 from the step before, so the order of the rows matters.
    for (const auto& [shipRoll, cameraRoll] : {std::pair{30.0f, 15.0f}, {60.0f, 15.0f}, {-60.0f, -30.0f}}) {
        scheme.follow.player->SetLocalEuler({0, 0, shipRoll});
        scheme.FollowSmoothly();
        EXPECT_NEAR(DeltaAngle(0, ToEuler(scheme.follow.rotation).z), cameraRoll, 0.01) << shipRoll;
    }
}

TEST_F(Controls, TheDeveloperPanelFreezesTheTiltSchemesCameraAndRaisesTheStatPresets) {
    StartSafeStage();
    SwitchTo(InputMode::gyro);
    const int& presets = Count(Event::OnHardStat);
    const auto cameraRoll = [] { return DeltaAngle(0, The<ControlModel>().follow.camera->LocalEuler().z); };
    const auto inThePanel = [&](const char* clicks) {
        Play(fmt::format("key press Escape\nseconds 1\nclick Debug\nseconds 1\n{}\nclick Close\nseconds 1\n"
                         "click Resume\nseconds 0.3",
                         clicks));
    };
    // The panel is opened straight after the tilt, before the camera has rolled all the way, so
    // once it is let go again it still has more than 2 degrees to turn.
    Play("tilt 30");
    inThePanel("click FixCamera\nclick HardStats");
    const float frozen = cameraRoll();
    Play("seconds 0.5");
    EXPECT_EQ(cameraRoll(), frozen);
    EXPECT_EQ(presets, 1);

    // The second click on the same switch frees the camera.
    inThePanel("click FixCamera\nclick GodMode");
    EXPECT_LT(cameraRoll(), frozen - 2);
    EXPECT_FALSE(AllStats::Global().godMode) << "the switch opened on the saved value";
}

TEST_F(Controls, TheModelTurnsItsNoseAndTheFollowersKeepUpWithoutRolling) {
    StartSafeStage();
    Play("key down Right\nframes 12");
    EXPECT_GT(DeltaAngle(0, The<HandleBars>().steeringGear->LocalEuler().y), 3);
    for (const Object* follower :
         {&The<FollowPlayer>().GetObject(), &The<FollowThePlayer>().GetObject(), &The<DoNotRotate>().GetObject()}) {
        EXPECT_NEAR(follower->Position().x, ShipX(), 0.1) << follower->name;
        // DeltaAngle makes an angle just below 360 count as close to zero.
        EXPECT_NEAR(DeltaAngle(0, follower->Euler().z), 0, 0.01) << follower->name;
    }
}

TEST_F(Controls, TheOrientationFieldTakesOnlyFiniteNumbersFromOne) {
    StartRun();
    auto& rect = AddRect(The<ControlModel>().GetObject(), "Orientation").Sized({100, 40});
    auto& setting = rect.Add<CameraOrientationAnalog>();
    setting.orientationInputField = MakeTextField(rect, {});
    float raised = 0;
    HalcynEvents::Subscribe(listener, Event::OnOrientationChanged, [&](float value) { raised = value; });
    Play("frames 1");

    // A number below 1 is raised to 1. Text that is not wholly a finite number is refused and the
    // field returns to the last accepted value, so the later rows rely on the 2.5 before them.
    const std::pair<const char*, const char*> typedAndShown[] = {{"0.5", "1"},   {"2.5", "2.5"}, {"x", "2.5"},
                                                                 {"inf", "2.5"}, {"", "2.5"},    {"3x", "2.5"}};
    for (const auto& [typed, shown] : typedAndShown) {
        setting.OnChangeOrientation(typed);
        EXPECT_EQ(setting.orientationInputField->Text(), shown) << typed;
        EXPECT_EQ(raised, std::stof(shown));
    }
}

TEST_F(Controls, TheJoystickTakesItsWidthFromTheOptions) {
    StartRun();
    AllStats::Global().NormalizedSensibility = 7;
    // The event carries no value, so the sensibility must be written before it is raised.
    HalcynEvents::InvokeUnmanaged(Event::OnCloseOptionPanel);
    EXPECT_FLOAT_EQ(The<NewAnalogControl>().joystickRectTransform->Width(), 1004.6f);
}

TEST_F(Controls, OnlyAFrozenGyroscopeGivesWayToTheJoystick) {
    StartRun();
    AllStats::Global().OptionControl.SetInputMode(InputMode::gyro);
    SwitchTo(InputMode::gyro);

    auto& checker = The<GyroChecker>();
    checker.StartChecker();
    // Each reading differs from the one before, which proves the gyroscope alive as often as the
    // checker asks.
    for (int change = 1; change <= checker.nbTest; ++change)
        Play(fmt::format("tilt 0.{}\nframes 1", change));
    AllStats::Global().godMode = true;
    Driver().Seconds(checker.time + 0.1);
    EXPECT_EQ(The<ControlModel>().Mode(), InputMode::gyro);

    // The tilt now stays at its last value. Changes seen by the first check do not count for this
    // one, so both the mode in use and the saved option move to the joystick.
    checker.StartChecker();
    Driver().Seconds(checker.time + 0.1);
    EXPECT_EQ(The<ControlModel>().Mode(), InputMode::analog);
    EXPECT_EQ(AllStats::Global().OptionControl.InputMode(), InputMode::analog);
}

} // namespace
} // namespace Morvale::Halcyn::Testing
