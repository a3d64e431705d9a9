/*
 * Decides within a time limit whether the gyroscope moves. `StartChecker` takes a first attitude
 * and `OnFrame` counts the changes from it: enough of them end the check, while running out of
 * time switches the game to the joystick.
 */
#include "game/controls/gyro_checker.h"

#include "data/all_stats.h"
#include "engine/input/input.h"
#include "framework/events/halcyn_object_extensions.h"

namespace Morvale::Halcyn::Game {

void GyroChecker::StartChecker() {
    currentQuaternion = Input::GyroscopeAttitude();
    gyroChecker = AllStats::Global().OptionControl.InputMode() == InputMode::gyro;
}

void GyroChecker::Stop() {
    timer = 0;
    gyroChecker = false;
}

void GyroChecker::ChangeInputToAnalog() {
    onForceAnalog();
    // Saved before the event goes out, so a listener that reads the saved mode finds the new one.
    AllStats::Global().OptionControl.SetInputMode(InputMode::analog);
    InvokeUnmanaged(Event::OnChangeControl, InputMode::analog);
}

void GyroChecker::OnFrame() {
    if (!gyroChecker)
        return;
    timer += Time::Delta();
    // The limit is tested first: a change of attitude in the frame that reaches it no longer
    // counts.
    if (timer >= time) {
        ChangeInputToAnalog();
        Stop();
    } else if (const Quat attitude = Input::GyroscopeAttitude(); !QuaternionsAreEqual(attitude, currentQuaternion)) {
        currentQuaternion = attitude;
        if (++count >= nbTest)
            Stop();
    }
}

} // namespace Morvale::Halcyn::Game
