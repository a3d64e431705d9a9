#pragma once

#include "engine/math/curve.h"
#include "framework/prelude.h"

#include <optional>

namespace Morvale::Halcyn::Presentation {

/// A tween of one value of the music, in unscaled time.
class MusicFX {
public:
    MusicFX(std::function<float()> getter, std::function<void(float)> setter);

    /// `timeShape` bends the elapsed fraction and `valueShape` the result. Even with a `time` of 0 the value first
    /// changes in the next `Step`.
    void Start(float target, float time, std::optional<Curve> timeShape = {}, std::optional<Curve> valueShape = {});
    /// One frame.
    void Step();
    /// The value stays where it is.
    void Stop() { enabled = false; }

    bool Enabled() const { return enabled; }

private:
    bool enabled = false;
    float origValue = 0;
    float targetValue = 0;
    float timeElapsed = 0;
    float timeToTarget = 0;
    std::function<float()> getValueMethod;
    std::function<void(float)> setValueMethod;
    std::optional<Curve> valueCurve;
    std::optional<Curve> timeCurve;
};

} // namespace Morvale::Halcyn::Presentation
