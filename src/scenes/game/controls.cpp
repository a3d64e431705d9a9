/*
 * Builds four control schemes under one canvas and a ControlModel that refers to each: gyro,
 * runner buttons, floating joystick and controller. The last three send turning through an
 * aggregator to ControlModel::OnTurnInput. The three touch schemes brake through a Brake area,
 * while the controller reports braking by an event. The schemes end up switched off, with the
 * model holding the references needed to turn one on.
 */
#include "scenes/game/game_scene.h"

#include "game/controls/control_model.h"
#include "game/controls/gyro_checker.h"
#include "game/controls/input_aggregators.h"
#include "game/controls/touch_areas.h"
#include "scenes/theme/theme.h"

namespace Morvale::Halcyn::Scenes {

using namespace Game;
using namespace Theme;

namespace {

constexpr float markSize = 120;
constexpr float markFadeTime = 0.12f;
/// The joystick's width is counted in finer units than the canvas's.
constexpr float joystickScale = 0.36f;
/// The share of the screen's width, from the left, in which the joystick floats; the rest brakes.
constexpr float joystickShare = 0.72f;

/// A band of the screen, between two shares of its width.
LayoutRect& Band(Object& controls, std::string name, float from, float to) {
    // Spans the full height; the shares count from the left edge, so 0 to 1 covers the whole
    // screen.
    return AddRect(controls, std::move(name)).Span({from, 0}, {to, 1});
}

template <std::derived_from<TouchFeedback> Area>
Area& AddTouchArea(LayoutRect& rect, Color color) {
    auto& mark = AddRect(rect, "Mark").Sized(Vec2(markSize));
    mark.Add<Image>(Shape::glow, color.WithAlpha(0.45f)).Decorative();

    auto& area = rect.Add<Area>();
    // The group starts with an alpha of 0, so the mark is invisible until the area fades it in.
    area.feedbackCanvasGroup = mark.Add<CanvasGroup>(0.0f);
    area.fadeTime = markFadeTime;
    return area;
}

void AddBrakeArea(Object& controls, float from, float to) {
    AddTouchArea<Brake>(Band(controls, "BrakeArea", from, to), Palette::danger);
}

// Sizes inside are in the finer units: the handle's 120 comes out as 120 * 0.36 = 43.2 on the
// canvas. The track covers the middle tenth of the height, 12 units before scaling.
Joystick& AddJoystick(LayoutRect& area) {
    auto& rect = AddRect(area, "Joystick").Sized({NewAnalogControl::averageWidth, markSize});
    rect.GetObject().SetLocalScale(Vec3(joystickScale));
    // Lets touches pass through to the area beneath. Otherwise the joystick would catch the finger
    // that is meant to steer it.
    rect.Add<CanvasGroup>().blocksPointer = false;
    AddRect(rect, "Track").Span({0, 0.45f}, {1, 0.55f}).Add<Image>(Shape::streak, Palette::accent.WithAlpha(0.7f));

    auto& joystick = rect.Add<Joystick>();
    joystick.horizontalOnly = true;
    joystick.handle = AddRect(rect, "Handle").Sized(Vec2(markSize));
    joystick.handle->Add<Image>(Shape::ring, Palette::accent);
    joystick.SetVisible(false);
    return joystick;
}

// Turning needs no touch here, so braking gets the whole screen.
Object& BuildGyroControls(Object& canvas) {
    Object& controls = AddRect(canvas, "GyroControls");
    AddBrakeArea(controls, 0, 1);
    return controls;
}

// Splits the screen into thirds: steering left from 0 to 1/3, braking from 1/3 to 2/3, steering
// right from 2/3 to 1. Both buttons report to the one aggregator and differ by the flag they are
// given.
Object& BuildRunnerControls(Object& canvas) {
    Object& controls = AddRect(canvas, "RunnerControls");
    auto& aggregator = controls.Add<RunnerInputAggregator>();
    aggregator.onInput.Connect(aggregator, ControlModel::OnTurnInput);

    constexpr float third = 1.0f / 3;
    for (const bool right : {false, true}) {
        auto& button = right ? Band(controls, "SteerRight", 1 - third, 1) : Band(controls, "SteerLeft", 0, third);
        button.Add<RunnerButton>(aggregator, right);
        auto& arrow = Icon(button, right ? "arrow_right" : "arrow_left", markSize / 2, Palette::text.WithAlpha(0.35f));
        // Raised by the mark's size of 120 from the bottom edge, with half that size for the arrow
        // itself.
        arrow.Decorative().GetRect().Pin(Anchor::bottom, Vec2(markSize / 2), {0, markSize});
    }
    AddBrakeArea(controls, third, 1 - third);
    return controls;
}

Object& BuildAnalogControls(Object& canvas) {
    Object& controls = AddRect(canvas, "AnalogControls");
    // The joystick's band ends where the brake's begins, at 0.72, so the two neither overlap nor
    // leave a gap. Changing the share moves both.
    auto& rect = Band(controls, "JoystickArea", 0, joystickShare);
    auto& area = AddTouchArea<NewAnalogControl>(rect, Palette::accent);
    // The area needs the joystick, which is its child, and the aggregator below needs the area;
    // hence the order.
    area.joystick = AddJoystick(rect);
    area.joystickRectTransform = area.joystick->GetRect();
    rect.Add<LeftHandInputAnalog>();
    controls.Add<ChangeSideAnalog>();

    auto& aggregator = controls.Add<AnalogInputAggregator>();
    aggregator.joystickArea = area;
    aggregator.OnJoystick.Connect(aggregator, ControlModel::OnTurnInput);
    AddBrakeArea(controls, joystickShare, 1);
    return controls;
}

// Has no touch areas, so the aggregator passes on braking as well as turning.
Object& BuildControllerControls(Object& canvas) {
    Object& controls = AddRect(canvas, "ControllerControls");
    auto& aggregator = controls.Add<ControllerInputAggregator>();
    aggregator.OnJoystick.Connect(aggregator, ControlModel::OnTurnInput);
    aggregator.OnBrake.Connect(aggregator, ControlModel::OnBrakeInput);
    return controls;
}

// Copies the rig and the ship as they are at this moment, so both must be in the GameScene before
// the controls are built.
CameraFollow FollowOf(const GameScene& game) {
    const AssetNode tuning = game.tuning["camera"];
    return {.camera = game.cameraRig,
            .player = game.ship,
            .smoothSpeed = tuning["smoothSpeed"].Positive(),
            .cameraOffsetZ = tuning.Get<float>("cameraOffsetZ"),
            .inclinationReduce = tuning["inclinationReduce"].Positive()};
}

} // namespace

void BuildControls(GameScene& game) {
    Object& canvas = Screen(game.scene, "Controls", Layer::Controls);
    auto& model = canvas.Add<ControlModel>();
    model.follow = FollowOf(game);
    model.gyroInputObject = BuildGyroControls(canvas);
    model.runnerInputObject = BuildRunnerControls(canvas);
    model.analogInputObject = BuildAnalogControls(canvas);
    model.controllerInputObject = BuildControllerControls(canvas);
    // Runs after the four schemes exist, since it reaches them as the canvas's children. Leaving
    // one on would let it take input before the model has chosen.
    for (Object& controls : canvas.Children())
        controls.SetActive(false);

    // Stored in the GameScene because the tutorial's setup connects to it later; building the
    // challenges before the controls would find it unset.
    game.gyroChecker = canvas.Add<GyroChecker>();
    game.gyroChecker->time = game.tuning["gyroCheck"]["time"].Positive();
    game.gyroChecker->nbTest = game.tuning["gyroCheck"].Get<int>("nbTest");
}

} // namespace Morvale::Halcyn::Scenes
