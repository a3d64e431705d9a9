#pragma once

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "presentation/effects/vfx.h"

namespace Engine {
class AssetNode;
} // namespace Engine

namespace Morvale::Halcyn::Presentation {

/// Picks out the light of an image, blurs it down and up a chain of ever smaller images, and lays it back on.
struct BloomChain {
    static constexpr int boxDownPass = 0;
    static constexpr int boxUpPass = 1;
    static constexpr int longestChain = 16;

    /// How a chain narrows.
    struct Taper {
        int divisor;
        int lastHeight; ///< an image lower than this ends the chain
    };

    MaterialPtr bloom; ///< the blur
    MaterialPtr lightDetector;
    MaterialPtr merger;
    int preDownSampling = 1; ///< divides the size of the first image; 0 doubles it
    int downSampling = 1;    ///< the most images in the chain

    /// None is less than 1 by 1.
    std::vector<IVec2> ChainSizes(IVec2 sourceSize, Taper taper) const;
    RenderTexturePtr GetLightPass(VFX::Image source, Taper taper) const;
    void Merge(VFX::Image source, VFX::Image destination, Taper taper) const;
};

/// A halo round what is bright, at the high tier only.
class Bloom : public VFX, public BloomChain {
public:
    static constexpr Taper taper{2, 4};

    static Bloom Read(const AssetNode& node);

    float threshold = 0;
    Color extraColorDetect; ///< glows however dim it is
    float extraColorThreshold = 0;
    Color color; ///< tints the halo
    float intensity = 0;
    Color secondaryColor;
    float secondaryIntensity = 0;
    bool showDetection = false;

    void RenderLow(Image source, Image destination) override { PassOn(source, destination); }
    void RenderHigh(Image source, Image destination) override;
};

/// The bloom straight on a camera, at every tier, with its materials' own values.
class BloomEffect2 : public Component, public ImageEffect, public BloomChain {
public:
    static constexpr Taper taper{3, 6};

    void OnRenderImage(VFX::Image source, VFX::Image destination) override { Merge(source, destination, taper); }
};

/// One pass of a material over a camera's image; without one, the image stays as it is.
class BloomEffect : public Component, public ImageEffect {
public:
    MaterialPtr material;

    void OnRenderImage(VFX::Image source, VFX::Image destination) override;
};

/// The same, but the material also keeps the image as its "_MainTex".
class BloomApply : public Component, public ImageEffect {
public:
    MaterialPtr lightMergerMaterial;

    void OnRenderImage(VFX::Image source, VFX::Image destination) override;
};

} // namespace Morvale::Halcyn::Presentation
