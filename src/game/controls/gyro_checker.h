#pragma once

#include "framework/prelude.h"

namespace Morvale::Halcyn::Game {

/// Watches the gyroscope at the start of the tutorial, and falls back to the joystick when it does not move.
class GyroChecker : public Component {
public:
    float time = 0; ///< scaled seconds allowed
    int nbTest = 0; ///< changes of attitude that prove the sensor

    /// Just before the fall-back, for the tutorial to change its stages.
    Signal<> onForceAnalog;

    /// Does nothing unless the saved input mode is the tilt scheme.
    void StartChecker();
    void Stop();
    void ChangeInputToAnalog();
    static bool QuaternionsAreEqual(Quat a, Quat b) { return a == b; }

    void OnFrame() override;

private:
    bool gyroChecker = false;
    float timer = 0;
    Quat currentQuaternion{1, 0, 0, 0};
    int count = 0;
};

} // namespace Morvale::Halcyn::Game
