#pragma once

#include "framework/prelude.h"

namespace Engine {
class TextField;
}

namespace Morvale::Halcyn::Game {

/// Sets the divisor of the camera's roll from a text field.
class CameraOrientationAnalog : public Component {
public:
    Ref<TextField> orientationInputField;
    float orientation = 1; ///< the divisor in use

    /// Takes at least 1. A text that is no finite number keeps the old value.
    void OnChangeOrientation(const std::string& text);

    void OnFirstFrame() override;
};

/// Freezes the camera's roll from a switch.
class FixCamera : public Component {
public:
    void ToggleFixCamera(bool fixed);

    void OnFirstFrame() override;
};

} // namespace Morvale::Halcyn::Game
