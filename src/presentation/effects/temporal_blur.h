#pragma once

#include "engine/math/curve.h"
#include "engine/render/material.h"
#include "presentation/effects/vfx.h"

namespace Engine {
class AssetNode;
} // namespace Engine

namespace Morvale::Halcyn::Presentation {

/// Past frames that fade over the present one. They age by scaled time, and only while they are drawn.
class FrameEchoes {
public:
    float effectTime = 0; ///< between two snapshots
    float decayTime = 0;  ///< a snapshot's life
    Curve decay;          ///< a snapshot's opacity, over 0 to 1
    MaterialPtr temporalBlurMat;

    void Blend(VFX::Image source, VFX::Image destination);
    int SnapshotCount() const { return static_cast<int>(effect.size()); }

private:
    struct TemporalBlurEffect {
        RenderTexturePtr texture;
        float timer = 0;

        /// True once the timer has reached the target.
        bool AddTime(float target, float delta) { return (timer += delta) >= target; }
        float GetProgress(float target) const { return timer / target; }
    };

    bool TimesUp(float delta);

    float counter = 0;
    std::vector<TemporalBlurEffect> effect; ///< oldest first
};

/// The echoes as an effect of the stack, at the high tier only.
class TemporalBlur : public VFX, public FrameEchoes {
public:
    static TemporalBlur Read(const AssetNode& node);

    void RenderLow(Image source, Image destination) override { PassOn(source, destination); }
    void RenderHigh(Image source, Image destination) override { Blend(source, destination); }
};

} // namespace Morvale::Halcyn::Presentation
