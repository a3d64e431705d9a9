#pragma once

#include "framework/shared_types.h"
#include "game/controls/input_scheme.h"

#include <map>

namespace Morvale::Halcyn::Game {

/// Owns the current input scheme and publishes its steering value once in every game tick.
class ControlModel : public Component {
public:
    /// The steering value of each game tick, positive to the right.
    static Signal<float>& OnValue();
    /// True when braking starts, false when it stops.
    static Signal<bool>& OnBrake();
    /// What the current mode's controls ask for, before the scheme has smoothed it.
    static Signal<float>& OnTurn();

    static void OnTurnInput(float value) { OnTurn()(value); }
    static void OnBrakeInput(bool braking) { OnBrake()(braking); }

    CameraFollow follow; ///< copied into each new scheme
    Ref<Object> gyroInputObject;
    Ref<Object> runnerInputObject;
    Ref<Object> analogInputObject;
    Ref<Object> controllerInputObject;

    /// Makes a fresh scheme even for the mode that is current.
    void SwitchInputMode(InputMode mode);
    InputMode Mode() const { return inputMode; }
    float Value() const { return currentInput->Value(); }

    void OnWake() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    template <class Scheme>
    std::unique_ptr<InputScheme> InitInputScheme(bool useGyro) const;
    void Tick();

    InputMode inputMode{};
    std::unique_ptr<InputScheme> currentInput;
    std::map<InputMode, std::function<std::unique_ptr<InputScheme>()>> inputModeInitializer;
    std::map<InputMode, Ref<Object>> inputObjects;
};

} // namespace Morvale::Halcyn::Game
