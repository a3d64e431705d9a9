/*
 * Turns buttons, joystick, axis and controller into signals, scaled by the published handling
 * values. Steering is sent every frame, even when unchanged, while braking is sent only on a press
 * or a release.
 */
#include "game/controls/input_aggregators.h"

#include "engine/canvas/joystick.h"
#include "engine/input/input.h"
#include "game/controls/control_values.h"
#include "game/controls/touch_areas.h"

namespace Morvale::Halcyn::Game {

void RunnerInputAggregator::OnFirstFrame() {
    // Right alone gives 1, left alone -1, both or neither 0. The ramp asks this function for its
    // target in every `Update`, so it must be set before the first `OnFrame`.
    ControlValues::modes().inclinationAccelerationModel.Init(
        [self = Ref(*this)] { return static_cast<float>(self->rightPressed - self->leftPressed); });
}

void RunnerInputAggregator::OnFrame() {
    auto& modes = ControlValues::modes();
    modes.inclinationAccelerationModel.Update();
    onInput(modes.inclinationAccelerationModel.Value() * modes.maxRunnerInputStrength);
}

void AnalogInputAggregator::OnFrame() {
    const float deflection = joystickArea->Touched() ? joystickArea->joystick->Horizontal() : Input::Horizontal();
    OnJoystick(deflection * ControlValues::modes().maxAnalogModeInput);
}

void ControllerInputAggregator::OnFrame() {
    OnJoystick(Input::Horizontal() * ControlValues::modes().controllerInputStrength);
    if (Input::Button0Pressed())
        OnBrake(true);
    if (Input::Button0Released())
        OnBrake(false);
}

} // namespace Morvale::Halcyn::Game
