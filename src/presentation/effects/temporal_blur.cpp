/*
 * Copies the incoming frame at intervals and lays the copies over the present image, each with an
 * opacity that follows its age.
 */
#include "presentation/effects/temporal_blur.h"

#include "engine/assets/asset_node.h"
#include "engine/render/graphics.h"

namespace Morvale::Halcyn::Presentation {

bool FrameEchoes::TimesUp(float delta) {
    counter += delta;
    if (counter < effectTime)
        return false;
    // Subtracting keeps the remainder, so the intervals do not drift: with effectTime 0.1, a
    // counter of 0.12 goes on from 0.02.
    counter -= effectTime;
    return true;
}

void FrameEchoes::Blend(VFX::Image source, VFX::Image destination) {
    if (TimesUp(Time::Delta())) {
        effect.push_back({RenderTexture::Make(source->Size())});
        Graphics::Copy(source, effect.back().texture);
    }

    RenderTexturePtr current = source;
    for (auto snapshot = effect.begin(); snapshot != effect.end();) {
        // A snapshot taken in this call ages here too, by the same delta.
        if (snapshot->AddTime(decayTime, Time::Delta())) {
            snapshot = effect.erase(snapshot);
            continue;
        }
        temporalBlurMat->SetTexture("_Present", current);
        temporalBlurMat->SetTexture("_Past", snapshot->texture);
        temporalBlurMat->SetFloat("_Alpha", decay.Evaluate(snapshot->GetProgress(decayTime)));
        // A fresh target for each pass, because the material is still reading current as its
        // present image.
        const auto blended = RenderTexture::Make(source->Size());
        Graphics::Blit(snapshot->texture, blended, *temporalBlurMat);
        current = blended;
        ++snapshot;
    }
    Graphics::Copy(current, destination);
}

TemporalBlur TemporalBlur::Read(const AssetNode& node) {
    TemporalBlur blur;
    // Both times must be above zero; GetProgress divides by decayTime.
    blur.effectTime = node["effectTime"].Positive();
    blur.decayTime = node["decayTime"].Positive();
    blur.decay = node.Get<Curve>("decay");
    blur.temporalBlurMat = Material::Load(node.Get<std::string>("temporalBlurMat"));
    return blur;
}

} // namespace Morvale::Halcyn::Presentation
