#pragma once

#include "game/controls/control_values.h"

namespace Morvale::Halcyn::Game {

/// Hears the steering value of each game tick from its first frame on.
class InclinationListener : public Component {
public:
    void OnFirstFrame() override;
    virtual void OnInclination(float inclination) = 0;

protected:
    static ControlValues::ControlValuesAcceleration& acceleration() { return ControlValues::acceleration(); }
    static ControlValues::ControlValuesManeuverability& maneuverability() { return ControlValues::maneuverability(); }
};

} // namespace Morvale::Halcyn::Game
