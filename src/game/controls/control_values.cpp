/*
 * Loads the handling values from JSON and decides which set the game sees. Each component reads
 * blocks of its own; `Init` puts them into a global slot, and the static accessors go through that
 * slot. Changes to the published component's blocks are therefore seen by every later read.
 */
#include "game/controls/control_values.h"

#include "engine/assets/assets.h"

namespace Morvale::Halcyn::Game {
namespace {

ControlValues::ControlValuesModes ReadModes(const AssetNode& node) {
    const AssetNode ramp = node["inclinationAccelerationModel"];
    // The ramp aims at 0 when neither button or both are held, and normalising divides the ease
    // time by the target. A release from 1 would take 1 * 150 / 0, an ease without end, and a
    // target of -1 would give a negative time.
    ramp.Require(!ramp.Get("normalize", false), "a value that aims at 0 cannot be normalised");
    return {.rotationDampening = node.Get<Curve>("rotationDampening"),
            .accelerationMultiplicator = node["accelerationMultiplicator"].Positive(),
            .maxRunnerInputStrength = node["maxRunnerInputStrength"].Positive(),
            .inclinationAccelerationModel = ramp.As<AccelerableFloat>(),
            .maxAnalogModeInput = node["maxAnalogModeInput"].Positive(),
            .analogReleaseThreshold = node["analogReleaseThreshold"].Positive(),
            .controllerInputStrength = node["controllerInputStrength"].Positive(),
            .controllerReleaseThreshold = node["controllerReleaseThreshold"].Positive()};
}

ControlValues::ControlValuesAcceleration ReadAcceleration(const AssetNode& node) {
    return {.maxForwardVelocity = node["maxForwardVelocity"].Positive(),
            .minForwardVelocityMultiplier = node["minForwardVelocityMultiplier"].Positive(),
            .forwardAccelerationTransfer = node.Get<float>("forwardAccelerationTransfer"),
            .accelerationModel = node.Get<AccelerableFloat>("accelerationModel")};
}

ControlValues::ControlValuesManeuverability ReadManeuverability(const AssetNode& node) {
    return {.maxLateralAcceleration = node["maxLateralAcceleration"].Positive(),
            .maxLateralVelocity = node["maxLateralVelocity"].Positive()};
}

ControlValues::ControlValuesBounce ReadBounce(const AssetNode& node) {
    const auto forceRange = node.Get<Vec2>("forceRange");
    // Equal ends pass: (5, 5) is accepted and (6, 5) is not.
    node["forceRange"].Require(forceRange.x <= forceRange.y, "the smallest force must come first");
    return {.bounceDecay = node.Get<Curve>("bounceDecay"),
            .bounceTime = node["bounceTime"].Positive(),
            .bounceStrength = node["bounceStrength"].Positive(),
            .forwardDampening = node["forwardDampening"].Positive(),
            .forceRange = forceRange};
}

} // namespace

// Each component parses the tuning anew, so changes to its blocks stay its own until `Init`
// publishes them.
ControlValues::ControlValues() : blocks(LoadBlocks()) {}

std::shared_ptr<ControlValues::Blocks> ControlValues::LoadBlocks() {
    const AssetNode tuning = Assets::Json("run/handling.json");
    return std::make_shared<Blocks>(ReadModes(tuning["modes"]), ReadAcceleration(tuning["acceleration"]),
                                    ReadManeuverability(tuning["maneuverability"]), ReadBounce(tuning["bounce"]));
}

// The slot's own initialiser loads the tuning, so the accessors have blocks to return even before
// a component has called `Init`.
std::shared_ptr<ControlValues::Blocks>& ControlValues::Published() {
    struct Slot {
        std::shared_ptr<Blocks> blocks = LoadBlocks();
    };
    return Global<Slot>().blocks;
}

void ControlValues::Init() {
    // Shares ownership with the component, which is why the blocks can outlive it. The slot drops
    // the previous set here, and that may free it: fetch values through the accessors each time
    // instead of keeping a reference across this call.
    Published() = blocks;
}

// Can be changed by the caller. The ramp in this block holds its running state beside its tuning,
// so all users of the published set share one ramp.
ControlValues::ControlValuesModes& ControlValues::modes() {
    return Published()->modes;
}

ControlValues::ControlValuesAcceleration& ControlValues::acceleration() {
    return Published()->acceleration;
}

ControlValues::ControlValuesManeuverability& ControlValues::maneuverability() {
    return Published()->maneuverability;
}

ControlValues::ControlValuesBounce& ControlValues::bounce() {
    return Published()->bounce;
}

} // namespace Morvale::Halcyn::Game
