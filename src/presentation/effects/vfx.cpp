/*
 * Binds each effect to the render method of the current tier, so that drawing needs no tier check.
 * Until the first switch an effect passes its image on unchanged.
 */
#include "presentation/effects/vfx.h"

#include "engine/render/graphics.h"
#include "framework/events/halcyn_object_extensions.h"
#include "presentation/effects/vfx_options.h"

namespace Morvale::Halcyn::Presentation {

void VFX::Init() {
    Subscribe(*this, Event::OnVFXTierChanged, [this] { OnSwitchTier(); });
}

void VFX::OnSwitchTier() {
    renderMethod = GetRenderMethod(VFXOptions::GlobalTier());
    OnSwitchTier(VFXOptions::GlobalTier());
}

VFX::RenderMethod VFX::GetRenderMethod(VFXTier tier) {
    switch (tier) {
    case VFXTier::high:
        // These pointers name virtual methods, so a call through them reaches the subclass's
        // override.
        return &VFX::RenderHigh;
    case VFXTier::medium:
        return &VFX::RenderMedium;
    case VFXTier::low:
        return &VFX::RenderLow;
    }
    return &VFX::PassOn;
}

void VFX::PassOn(Image source, Image destination) {
    Graphics::Copy(source, destination);
}

} // namespace Morvale::Halcyn::Presentation
