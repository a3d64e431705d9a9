#pragma once

#include "framework/prelude.h"

namespace Morvale::Halcyn::Game {

/// How the run camera follows the ship.
struct CameraFollow {
    Ref<Object> camera;
    Ref<Object> player;
    float smoothSpeed = 0; ///< share of the way to the roll target covered in a second
    float cameraOffsetZ = 0;
    float inclinationReduce = 1; ///< divides the ship's roll into the camera's
    bool fixCamera = false;      ///< freezes the roll, in the tilt scheme only
    Quat rotation{1, 0, 0, 0};   ///< the roll target
};

/// Turns one kind of input into a steering value, and keeps the camera on the ship.
class InputScheme : public Tracked {
public:
    CameraFollow follow;

    float Value() const { return value; }
    void SetValue(float newValue) { value = newValue; }

    virtual void Start();
    virtual void ResetEvents();
    virtual void Update();
    /// Follows any roll to the right, but one to the left only up to 45 degrees.
    virtual void FollowSmoothly();

    void UpdateInclinationReduce(float divisor) { follow.inclinationReduce = divisor; }
    void OnToggleFixCamera(bool fixed) { follow.fixCamera = fixed; }

private:
    float value = 0;
};

/// Tilting the device.
class GyroscopeInput : public InputScheme {
public:
    void Update() override;

    /// From the sensor's frame of reference to the scene's.
    static Quat Convert(Quat attitude);
    /// From a roll of 0 to 360 degrees to a signed steering value.
    static float Normalize(float roll);
    static float Dampen(float steering);
};

/// Two buttons; also the base of every scheme that is fed through `ControlModel::OnTurn`.
class RunnerInput : public InputScheme {
public:
    RunnerInput();

    void ResetEvents() override;
    void Update() override;
    virtual void OnTurn(float input) { SetValue(input); }
};

/// The on-screen joystick, and the keys.
class AnalogInput : public RunnerInput {
public:
    void OnTurn(float input) override;

    /// The current value, moved towards `angle` by at most `threshold`.
    float DampenInclination(float angle, float threshold) const { return MoveTowards(Value(), angle, threshold); }
};

class ControllerInput : public AnalogInput {
public:
    void OnTurn(float input) override;
};

} // namespace Morvale::Halcyn::Game
