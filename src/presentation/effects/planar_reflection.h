#pragma once

#include "engine/render/material.h"
#include "presentation/effects/vfx.h"

namespace Engine {
class AssetNode;
class Camera;
} // namespace Engine

namespace Morvale::Halcyn::Presentation {

/// Whether the road mirrors what stands on it, and how sharply, by tier.
class PlanarReflectionVFX : public NoRenderVFX {
public:
    struct VFXTierResolution {
        VFXTier tier;
        int resolution; ///< divides the screen's size
    };

    static PlanarReflectionVFX Read(const AssetNode& node);

    std::vector<VFXTierResolution> resolutions;
    bool dontRenderOnLow = false;

    VFXTier currentTier() const { return tier; }
    /// 1 for a tier that is not listed.
    int GetRenderTextureResolution() const;
    void RenderReflection(Camera& reflectionCamera, Material& groundMaterial) const;

    void OnSwitchTier(VFXTier newTier) override;

private:
    VFXTier tier = VFXTier::low;
    bool renders = false;
};

/// On the main camera's object: draws its view mirrored in the plane y = 0, for the road's material to read. Whether it
/// runs, and how sharply, is decided when it wakes.
class PlanarReflection : public Component {
public:
    Ref<PlanarReflectionVFX> reflectionVFX;
    Ref<Camera> reflectionCamera;
    MaterialPtr groundMaterial;
    Vec3 offset{0};
    Vec3 cameraRotation{0}; ///< degrees

    void PollIfEnabled(VFXTier tier);

    void OnWake() override;
    void OnDestroy() override;

private:
    void OnPreRender();
    void FitImageToScreen();

    Ref<Camera> mainCamera;
    RenderTexturePtr renderTexture;
    int divisor = 1;
};

} // namespace Morvale::Halcyn::Presentation
