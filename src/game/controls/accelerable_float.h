#pragma once

#include "data/stats/modifiable_stat.h"
#include "engine/assets/asset_node.h"
#include "framework/prelude.h"

#include <functional>

namespace Morvale::Halcyn::Game {

/// A float that moves towards a target along a curve, with separate powers for rising and falling.
class AccelerableFloat {
public:
    static constexpr float REFERENCE_FRAME = 150;

    /// Reads the five tuning fields by their names; `normalize` may be left out.
    static AccelerableFloat Read(const AssetNode& node);

    Curve accelerationCurve;           ///< shape of a rise, over progress 0 to 1
    Curve decelerationCurve;           ///< shape of a fall
    ModifiableFloat accelerationPower; ///< units a second
    ModifiableFloat decelerationPower;
    bool normalize = false; ///< scales ease times by `REFERENCE_FRAME` / target, so the target must never be 0

    void Init(std::function<float()> getTarget) { Init(0, std::move(getTarget)); }
    void Init(float startValue, std::function<float()> getTarget);

    /// One step of the frame's scaled time. A target that has changed restarts the ease from the current value.
    void Update();

    float Value() const { return value; }
    void SetValue(float newValue) { value = newValue; }
    float Target() const { return GetTargetValue(); }

private:
    /// From the current value to `targetValue`.
    void BeginEase();

    float value = 0;
    float targetValue = 0;
    float originValue = 0;
    float timeElapsed = 0;
    float timeToTarget = 0; ///< at the rising power; a fall runs its clock faster or slower instead
    std::function<float()> GetTargetValue;
};

} // namespace Morvale::Halcyn::Game
