#pragma once

#include "game/controls/accelerable_float.h"

namespace Morvale::Halcyn::Game {

/// The ship's handling, published for everything that needs it. A steering value of 1 rolls the ship by 90 degrees.
class ControlValues : public Component {
public:
    struct ControlValuesModes {
        Curve rotationDampening;             ///< maps the size of the tilt steering value to the one used
        float accelerationMultiplicator = 0; ///< steering for 90 degrees of tilt
        float maxRunnerInputStrength = 0;
        AccelerableFloat inclinationAccelerationModel; ///< the two buttons' ramp, -1 to 1
        float maxAnalogModeInput = 0;
        float analogReleaseThreshold = 0; ///< largest change of steering in a frame
        float controllerInputStrength = 0;
        float controllerReleaseThreshold = 0;
    };

    struct ControlValuesAcceleration {
        float maxForwardVelocity = AccelerableFloat::REFERENCE_FRAME;
        float minForwardVelocityMultiplier = 0; ///< the share of the top speed aimed at while braking
        float forwardAccelerationTransfer = 0;  ///< forward speed lost for a unit of steering
        AccelerableFloat accelerationModel;

        float minForwardVelocity() const { return maxForwardVelocity * minForwardVelocityMultiplier; }
    };

    struct ControlValuesManeuverability {
        ModifiableFloat maxLateralAcceleration; ///< lateral speed for a unit of steering
        ModifiableFloat maxLateralVelocity;
    };

    struct ControlValuesBounce {
        Curve bounceDecay;          ///< force factor over the bounce's progress; its end value is kept for good
        float bounceTime = 1;       ///< scaled seconds
        float bounceStrength = 0;   ///< force for a unit of lateral speed at impact
        float forwardDampening = 1; ///< factor on the top speed while it lasts
        Vec2 forceRange{0};         ///< smallest and largest size of the force
    };

    /// Fills the four blocks from the shipped tuning.
    ControlValues();

    ControlValuesModes& modeSpecificValues() { return blocks->modes; }
    ControlValuesAcceleration& accelerationValues() { return blocks->acceleration; }
    ControlValuesManeuverability& maneuverabilityValues() { return blocks->maneuverability; }
    ControlValuesBounce& bounceValues() { return blocks->bounce; }

    /// Publishes this component's blocks, not copies of them.
    void Init();
    void OnWake() override { Init(); }

    // The blocks of the component that initialised last, which outlive it; before any has, the shipped tuning.
    static ControlValuesModes& modes();
    static ControlValuesAcceleration& acceleration();
    static ControlValuesManeuverability& maneuverability();
    static ControlValuesBounce& bounce();

private:
    struct Blocks {
        ControlValuesModes modes;
        ControlValuesAcceleration acceleration;
        ControlValuesManeuverability maneuverability;
        ControlValuesBounce bounce;
    };

    static std::shared_ptr<Blocks> LoadBlocks();
    static std::shared_ptr<Blocks>& Published();

    std::shared_ptr<Blocks> blocks;
};

} // namespace Morvale::Halcyn::Game
