#pragma once

#include "engine/math/curve.h"
#include "framework/prelude.h"

namespace Morvale::Halcyn::Presentation {

/// A flare that grows along a curve and is turned as another object is.
class FakeLensFlare : public Component {
public:
    Ref<Object> cancelRotationOf;
    Curve scaleMultiplier;
    float scaleUpTimeMultiplier = 1; ///< how fast scaled time runs along the curve
    Vec3 referenceScale{1};

    void Restart();

    void OnFirstFrame() override { Restart(); }
    void OnFrame() override;

private:
    float timer = 0;
};

/// Keeps its object facing the main camera.
class BillboardEffect : public Component {
public:
    void OnLateFrame() override;
};

} // namespace Morvale::Halcyn::Presentation
