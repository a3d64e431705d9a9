#pragma once

#include "presentation/effects/vfx.h"
#include "presentation/effects/vfx_stack.h"

namespace Engine {
class AssetNode;
class Dropdown;
} // namespace Engine

namespace Morvale::Halcyn::Presentation {

/// Owns the post effects and the graphics tier, which it keeps in the profile.
class VFXOptions : public Tracked {
public:
    /// The effects of "effects/post_effects.json".
    static VFXOptions& Shipped();
    static VFXOptions Read(const AssetNode& node);
    /// One of the shipped effects; an unknown name is an `AssetError`.
    static VFX& Effect(std::string_view name);

    /// The options that were initialised first; null until then.
    static VFXOptions* instance();
    /// `low` until the saved tier has been applied.
    static VFXTier GlobalTier();
    static void SwitchTierTo(VFXTier newTier);

    /// Only the application's first call does anything.
    void Init();

    std::vector<std::pair<std::string, std::shared_ptr<VFX>>> allVFX; ///< with their names
    Ref<VFXStack> vfxStack;                                           ///< of the current scene
};

class VFXOptionsInitializer : public Component {
public:
    Ref<VFXOptions> options;

    void OnWake() override { options->Init(); }
};

/// Shows the tier in a drop-down.
class VFXOptionsChanger : public Component {
public:
    Ref<Dropdown> reflectionsDropDown;

    void OnFirstFrame() override;
};

} // namespace Morvale::Halcyn::Presentation
