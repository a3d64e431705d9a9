#pragma once

#include "engine/math/curve.h"
#include "engine/render/material.h"
#include "presentation/effects/vfx.h"

namespace Engine {
class AssetNode;
} // namespace Engine

namespace Morvale::Halcyn::Presentation {

/// One pass of a material, with a property that fades in at the start and out at the end, in unscaled time.
class SimpleFadeableFX : public VFX {
public:
    static SimpleFadeableFX Read(const AssetNode& node);

    MaterialPtr material;
    std::string variableToFade;
    Vec2 map{1, 0};      ///< the property while the effect runs, and once it has faded out
    Curve fadeAnimation; ///< over 0 to 1
    float fadeTime = 0;

    float Map(float position) const { return map.x + (map.y - map.x) * position; }

    void StartFX(Component& host) override;
    void EndFX(Component& host, std::function<void()> conclude) override;
    void RenderLow(Image source, Image destination) override;

private:
    Routine Fade(bool fadeOut, std::function<void()> onEnd);

    std::vector<RoutineHandle> fades;
};

} // namespace Morvale::Halcyn::Presentation
