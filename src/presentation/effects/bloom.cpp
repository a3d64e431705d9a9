/*
 * Renders a glow around the bright parts of an image. Bloom loads its materials and settings from
 * an asset node, and RenderHigh copies the settings into the materials before Merge uses them.
 * Merge has the light extracted, shrunk and enlarged again through a chain of textures, then
 * combines the result with the source image. BloomEffect and BloomApply are simpler: they send the
 * image through a single material.
 */
#include "presentation/effects/bloom.h"

#include "engine/assets/asset_node.h"
#include "engine/render/graphics.h"

namespace Morvale::Halcyn::Presentation {

namespace {

// Without a material the image passes through unchanged, so the destination is filled either way.
void PassOrCopy(VFX::Image source, VFX::Image destination, const MaterialPtr& material) {
    if (material)
        Graphics::Blit(source, destination, *material);
    else
        Graphics::Copy(source, destination);
}

} // namespace

// The first two entries have the same size, and shrinking starts at the third. A 1920x1080 source
// with preDownSampling 2, downSampling 4 and a divisor of 2 gives 960x540, 960x540, 480x270 and
// 240x135, if lastHeight does not end it sooner. With downSampling at 1 or less the chain is a
// single size.
std::vector<IVec2> BloomChain::ChainSizes(IVec2 sourceSize, Taper taper) const {
    const IVec2 smallest(1);
    // A preDownSampling of 0 stands for twice the source size and must not reach the division. The
    // lower bound of 1 keeps tiny sources from producing an empty texture.
    IVec2 size = glm::max(preDownSampling == 0 ? sourceSize * 2 : sourceSize / preDownSampling, smallest);
    std::vector<IVec2> sizes{size};
    while (std::ssize(sizes) < std::min(downSampling, longestChain)) {
        sizes.push_back(size);
        // Tested after the size is added, so the chain includes the first size below the limit and
        // ends there.
        if (size.y < taper.lastHeight)
            break;
        size = glm::max(size / taper.divisor, smallest);
    }
    return sizes;
}

RenderTexturePtr BloomChain::GetLightPass(VFX::Image source, Taper taper) const {
    std::vector<RenderTexturePtr> textures;
    for (const IVec2& size : ChainSizes(source->Size(), taper))
        textures.push_back(RenderTexture::Make(size));

    // The detector's material must have its threshold and colours set by now. ChainSizes returns
    // at least one size, so the front texture exists and the subtraction below cannot wrap.
    Graphics::Blit(source, textures.front(), *lightDetector);
    for (std::size_t i = 1; i < textures.size(); ++i)
        Graphics::Blit(textures[i - 1], textures[i], *bloom, boxDownPass);
    // Walks the same textures back up, drawing each into the next larger one until the result is
    // in the first. With a single texture neither loop runs and the detected light is returned as
    // it is.
    for (std::size_t i = textures.size() - 1; i > 0; --i)
        Graphics::Blit(textures[i], textures[i - 1], *bloom, boxUpPass);
    return textures.front();
}

void BloomChain::Merge(VFX::Image source, VFX::Image destination, Taper taper) const {
    const RenderTexturePtr lightView = GetLightPass(source, taper);
    merger->SetTexture("_Overlay", lightView);
    Graphics::Blit(source, destination, *merger);
}

Bloom Bloom::Read(const AssetNode& node) {
    Bloom effect;
    effect.bloom = Material::Load(node.Get<std::string>("bloom"));
    effect.lightDetector = Material::Load(node.Get<std::string>("lightDetector"));
    effect.merger = Material::Load(node.Get<std::string>("merger"));
    effect.preDownSampling = node.Get<int>("preDownSampling");
    // Zero is allowed, as it selects the doubled size; a negative value would turn the sizes
    // negative before they are clamped.
    node["preDownSampling"].Require(effect.preDownSampling >= 0, "must not be negative");
    effect.downSampling = node.Get("downSampling", 1);
    node.Require(effect.downSampling <= longestChain, fmt::format("downSampling is at most {}", longestChain));
    effect.threshold = node.Get<float>("threshold");
    effect.extraColorDetect = node.Get<Color>("extraColorDetect");
    effect.extraColorThreshold = node.Get<float>("extraColorThreshold");
    effect.color = node.Get<Color>("color");
    effect.intensity = node.Get<float>("intensity");
    effect.secondaryColor = node.Get<Color>("secondaryColor");
    effect.secondaryIntensity = node.Get<float>("secondaryIntensity");
    effect.showDetection = node.Get("showDetection", false);
    return effect;
}

void Bloom::RenderHigh(Image source, Image destination) {
    lightDetector->SetFloat("_Threshold", threshold);
    lightDetector->SetColor("_ExtraColorDetect", extraColorDetect);
    lightDetector->SetFloat("_ExtraColorThreshold", extraColorThreshold);
    // Shows the detected light alone, at the destination's full size, skipping both the chain and
    // the merge.
    if (showDetection) {
        Graphics::Blit(source, destination, *lightDetector);
        return;
    }
    merger->SetColor(Material::mainColor, color);
    merger->SetFloat("_Intensity", intensity);
    merger->SetFloat("_SecondaryIntensity", secondaryIntensity);
    merger->SetColor("_Secondary", secondaryColor);
    Merge(source, destination, taper);
}

void BloomEffect::OnRenderImage(VFX::Image source, VFX::Image destination) {
    PassOrCopy(source, destination, material);
}

void BloomApply::OnRenderImage(VFX::Image source, VFX::Image destination) {
    if (lightMergerMaterial)
        lightMergerMaterial->SetTexture(Material::mainTexture, source);
    PassOrCopy(source, destination, lightMergerMaterial);
}

} // namespace Morvale::Halcyn::Presentation
