/*
 * Swaps input schemes and passes on their steering. A mode change builds a scheme from a table,
 * starts it and shows only that mode's controls; each tick then publishes the scheme's value and
 * lets it update. The signals are global, so input controls and listeners need no reference to the
 * model.
 */
#include "game/controls/control_model.h"

#include "data/all_stats.h"
#include "engine/input/input.h"
#include "framework/events/halcyn_object_extensions.h"

namespace Morvale::Halcyn::Game {
namespace {

struct ControlSignals {
    Signal<float> onValue;
    Signal<bool> onBrake;
    Signal<float> onTurn;
};

} // namespace

Signal<float>& ControlModel::OnValue() {
    return Global<ControlSignals>().onValue;
}

Signal<bool>& ControlModel::OnBrake() {
    return Global<ControlSignals>().onBrake;
}

Signal<float>& ControlModel::OnTurn() {
    return Global<ControlSignals>().onTurn;
}

template <class Scheme>
std::unique_ptr<InputScheme> ControlModel::InitInputScheme(bool useGyro) const {
    // Only the tilt mode passes true, so switching to another mode also turns the sensor off.
    Input::EnableGyroscope(useGyro);
    auto scheme = std::make_unique<Scheme>();
    scheme->follow = follow;
    return scheme;
}

void ControlModel::OnWake() {
    SubscribeToGameUpdate(*this, &ControlModel::Tick);
    inputModeInitializer = {{InputMode::gyro, [this] { return InitInputScheme<GyroscopeInput>(true); }},
                            {InputMode::runner, [this] { return InitInputScheme<RunnerInput>(false); }},
                            {InputMode::analog, [this] { return InitInputScheme<AnalogInput>(false); }},
                            {InputMode::controller, [this] { return InitInputScheme<ControllerInput>(false); }}};
    inputObjects = {{InputMode::gyro, gyroInputObject},
                    {InputMode::runner, runnerInputObject},
                    {InputMode::analog, analogInputObject},
                    {InputMode::controller, controllerInputObject}};
    // Needs both tables above, because the switch looks the mode up in one and walks through the
    // other.
    SwitchInputMode(AllStats::Global().OptionControl.InputMode());
}

void ControlModel::OnFirstFrame() {
    Subscribe(*this, Event::OnChangeControl, &ControlModel::SwitchInputMode);
}

void ControlModel::OnDestroy() {
    OnValue().DisconnectAll();
    OnBrake().DisconnectAll();
    OnTurn().DisconnectAll();
}

void ControlModel::SwitchInputMode(InputMode mode) {
    // `at` throws for a mode without an entry, before the old scheme has been touched.
    const auto& makeScheme = inputModeInitializer.at(mode);
    // The old scheme must let go of its events and signals before the new one connects, or both
    // would react.
    if (currentInput)
        currentInput->ResetEvents();
    inputMode = mode;
    currentInput = makeScheme();
    currentInput->Start();
    for (const auto& [objectMode, controls] : inputObjects)
        controls->SetActive(objectMode == mode);
}

void ControlModel::Tick() {
    // Listeners get the value from before this tick's update. For tilt that is the one read in the
    // previous tick.
    OnValue()(currentInput->Value());
    currentInput->Update();
}

} // namespace Morvale::Halcyn::Game
