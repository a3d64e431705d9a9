/*
 * Renders a mirrored view into a texture and hands it to the ground material. PlanarReflectionVFX
 * holds the tier's rules and does the render; PlanarReflection sets itself up on wake if the tier
 * allows, then places the second camera before each render of the main one. The effect must know
 * its tier before the component wakes, because that is when the divisor is read.
 */
#include "presentation/effects/planar_reflection.h"

#include "engine/assets/asset_node.h"
#include "engine/render/camera.h"

namespace Morvale::Halcyn::Presentation {

namespace {

constexpr std::string_view reflectionProperty = "_ReflectionTex";

} // namespace

PlanarReflectionVFX PlanarReflectionVFX::Read(const AssetNode& node) {
    PlanarReflectionVFX effect;
    effect.dontRenderOnLow = node.Get<bool>("dontRenderOnLow");
    // A tier without an entry is left out. Fractions round up, so 0.5 becomes 1 instead of a
    // divisor of 0.
    for (const VFXTier tier : {VFXTier::low, VFXTier::medium, VFXTier::high})
        if (const auto divisor = node["resolutions"].Find(ToString(tier)))
            effect.resolutions.push_back({tier, CeilToInt(divisor->Positive())});
    return effect;
}

void PlanarReflectionVFX::OnSwitchTier(VFXTier newTier) {
    tier = newTier;
    renders = tier == VFXTier::medium || tier == VFXTier::high || (tier == VFXTier::low && !dontRenderOnLow);
}

int PlanarReflectionVFX::GetRenderTextureResolution() const {
    const auto entry = std::ranges::find(resolutions, tier, &VFXTierResolution::tier);
    return entry == resolutions.end() ? 1 : entry->resolution;
}

void PlanarReflectionVFX::RenderReflection(Camera& reflectionCamera, Material& groundMaterial) const {
    if (renders)
        reflectionCamera.Render();
    // Without this, a switch to the low tier would leave the last reflection frozen on the road.
    groundMaterial.SetTexture(reflectionProperty, renders ? reflectionCamera.target : nullptr);
}

void PlanarReflection::PollIfEnabled(VFXTier tier) {
    SetEnabled(tier != VFXTier::low || !reflectionVFX->dontRenderOnLow);
}

void PlanarReflection::OnWake() {
    PollIfEnabled(reflectionVFX->currentTier());
    if (!Enabled())
        return;
    mainCamera = GetObject().Get<Camera>();
    mainCamera->onPreRender.Connect(*this, &PlanarReflection::OnPreRender);
    divisor = reflectionVFX->GetRenderTextureResolution();
    FitImageToScreen();
}

void PlanarReflection::FitImageToScreen() {
    // A 1920 by 1080 screen with divisor 2 gives 960 by 540. The floor of 1 keeps a tiny window
    // from giving an empty texture.
    const IVec2 size = glm::max(Runtime::Current().ScreenSize() / divisor, IVec2(1));
    if (!renderTexture || renderTexture->Size() != size)
        reflectionCamera->target = renderTexture = RenderTexture::Make(size);
}

void PlanarReflection::OnPreRender() {
    // The connection made on wake stays when PollIfEnabled later disables the component, hence the
    // test.
    if (!Enabled())
        return;
    FitImageToScreen();
    Object& mirrored = reflectionCamera->GetObject();
    // With no offset, a camera at height 5 is mirrored to -5.
    mirrored.SetPosition(GetObject().Position() * Vec3(1, -1, 1) + offset);
    mirrored.SetEuler(cameraRotation - GetObject().Euler());
    reflectionCamera->fieldOfView = mainCamera->fieldOfView;
    reflectionVFX->RenderReflection(*reflectionCamera, *groundMaterial);
}

void PlanarReflection::OnDestroy() {
    if (reflectionCamera)
        reflectionCamera->target = nullptr;
    // The material outlives the scene, and a later run would show this one's last reflection.
    groundMaterial->SetTexture(reflectionProperty, nullptr);
}

} // namespace Morvale::Halcyn::Presentation
