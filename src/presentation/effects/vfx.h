#pragma once

#include "engine/render/texture.h"
#include "framework/prelude.h"
#include "framework/shared_types.h"

namespace Morvale::Halcyn::Presentation {

/// One post effect, with a look for each graphics tier. A tier without a look of its own takes that of the one below.
class VFX : public Tracked {
public:
    using Image = const RenderTexturePtr&;
    using RenderMethod = void (VFX::*)(Image source, Image destination);

    int priority = 0; ///< lower is drawn first

    /// From now on it follows the tier.
    void Init();
    void OnSwitchTier();
    static RenderMethod GetRenderMethod(VFXTier tier);
    void Render(Image source, Image destination) { (this->*renderMethod)(source, destination); }

    virtual void OnSwitchTier(VFXTier /*tier*/) {}
    /// It has entered a stack, on which it may run routines.
    virtual void StartFX(Component& /*host*/) {}
    /// It is asked to leave, and is drawn until it calls `conclude`.
    virtual void EndFX(Component& /*host*/, std::function<void()> conclude) { conclude(); }

    virtual void RenderLow(Image source, Image destination) = 0;
    virtual void RenderMedium(Image source, Image destination) { RenderLow(source, destination); }
    virtual void RenderHigh(Image source, Image destination) { RenderMedium(source, destination); }

protected:
    void PassOn(Image source, Image destination);

private:
    RenderMethod renderMethod = &VFX::PassOn;
};

/// Draws nothing in a stack, and only follows the tier.
class NoRenderVFX : public VFX {
public:
    void OnSwitchTier(VFXTier tier) override = 0;
    void RenderLow(Image source, Image destination) override { PassOn(source, destination); }
};

} // namespace Morvale::Halcyn::Presentation
