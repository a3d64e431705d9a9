#pragma once

// What feeds each scheme, once a frame while its mode's controls are active. They must be made before the scene's state
// machine, so that input shows in the frame that reads it.

#include "engine/canvas/pointer.h"
#include "framework/prelude.h"

namespace Morvale::Halcyn::Game {

class NewAnalogControl;

using InclinationEvent = Signal<float>;
using BrakeEvent = Signal<bool>;

/// Ramps the steering towards the side whose button is held alone.
class RunnerInputAggregator : public Component {
public:
    InclinationEvent onInput;

    void OnInputDown(bool right) { ChangeInputState(right ? rightPressed : leftPressed, true); }
    void OnInputUp(bool right) { ChangeInputState(right ? rightPressed : leftPressed, false); }
    static void ChangeInputState(bool& flag, bool value) { flag = value; }

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    bool leftPressed = false;
    bool rightPressed = false;
};

/// One of the two steering buttons.
class RunnerButton : public Component, public PressHandler {
public:
    RunnerButton(RunnerInputAggregator& aggregator, bool right) : aggregator(aggregator), right(right) {}

    void OnPointerDown(const Pointer&) override { aggregator->OnInputDown(right); }
    void OnPointerUp(const Pointer&) override { aggregator->OnInputUp(right); }

private:
    Ref<RunnerInputAggregator> aggregator;
    bool right;
};

/// Reads the on-screen joystick or, while no pointer holds that, the "Horizontal" axis.
class AnalogInputAggregator : public Component {
public:
    Ref<NewAnalogControl> joystickArea;
    InclinationEvent OnJoystick;

    void OnFrame() override;
};

class ControllerInputAggregator : public Component {
public:
    InclinationEvent OnJoystick;
    BrakeEvent OnBrake;

    void OnFrame() override;
};

} // namespace Morvale::Halcyn::Game
