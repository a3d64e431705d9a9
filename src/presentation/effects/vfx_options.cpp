/*
 * Builds the post effects from an asset, and spreads the chosen graphics tier to the profile, the
 * engine and the effects. The tier and the first initialised options live in one global state,
 * which the static methods read.
 */
#include "presentation/effects/vfx_options.h"

#include "data/all_stats.h"
#include "engine/assets/assets.h"
#include "engine/canvas/dropdown.h"
#include "engine/render/graphics.h"
#include "framework/events/halcyn_object_extensions.h"
#include "presentation/effects/bloom.h"
#include "presentation/effects/planar_reflection.h"
#include "presentation/effects/simple_fadeable_fx.h"
#include "presentation/effects/temporal_blur.h"

namespace Morvale::Halcyn::Presentation {

namespace {

constexpr const char* shippedFile = "effects/post_effects.json";

struct TierState {
    Ref<VFXOptions> instance;
    VFXTier tier = VFXTier::low;
};

// Returns the base pointer for every effect type, so that the instances fit the one Reader
// signature.
template <class T>
std::shared_ptr<VFX> ReadEffect(const AssetNode& node) {
    return std::make_shared<T>(node.As<T>());
}

} // namespace

VFXOptions& VFXOptions::Shipped() {
    return Assets::Load<VFXOptions>(shippedFile);
}

VFXOptions VFXOptions::Read(const AssetNode& node) {
    using Reader = std::shared_ptr<VFX> (*)(const AssetNode&);
    VFXOptions options;
    for (const auto& [name, entry] : node.Members()) {
        const auto read = entry["type"].OneOf<Reader>({{"Bloom", ReadEffect<Bloom>},
                                                       {"TemporalBlur", ReadEffect<TemporalBlur>},
                                                       {"SimpleFadeableFX", ReadEffect<SimpleFadeableFX>},
                                                       {"PlanarReflectionVFX", ReadEffect<PlanarReflectionVFX>}});
        // The new pair is returned by emplace_back, which lets the priority be set in place; an
        // entry without one gets 0.
        options.allVFX.emplace_back(name, read(entry)).second->priority = entry.Get("priority", 0);
    }
    return options;
}

VFX& VFXOptions::Effect(std::string_view name) {
    for (const auto& [effectName, effect] : Shipped().allVFX)
        if (effectName == name)
            return *effect;
    throw AssetError(fmt::format("{}: there is no effect \"{}\"", shippedFile, name));
}

VFXOptions* VFXOptions::instance() {
    return Global<TierState>().instance.Get();
}

VFXTier VFXOptions::GlobalTier() {
    return Global<TierState>().tier;
}

void VFXOptions::Init() {
    if (instance())
        return;
    // Set before the load action is added, because SwitchTierTo raises its event through this
    // instance.
    Global<TierState>().instance = this;
    Register(*this, Event::OnVFXTierChanged);
    for (const auto& [name, effect] : allVFX)
        effect->Init();
    // Added after the effects have subscribed, so that applying the saved tier reaches them.
    AllStats::AddActionOnLoad(*this, [] { SwitchTierTo(AllStats::Global().QualityLevel.Value()); });
}

void VFXOptions::SwitchTierTo(VFXTier newTier) {
    AllStats::Global().QualityLevel = newTier;
    // Stored before the event goes out, since the effects read GlobalTier in their handlers.
    Global<TierState>().tier = newTier;
    Graphics::SetQualityLevel(static_cast<int>(newTier));
    if (const VFXOptions* owner = instance())
        Invoke(*owner, Event::OnVFXTierChanged);
}

void VFXOptionsChanger::OnFirstFrame() {
    // The tier's number is used as the index, so the drop-down's options must stand in the order
    // of VFXTier.
    reflectionsDropDown->SetValueSilently(static_cast<int>(VFXOptions::GlobalTier()));
}

} // namespace Morvale::Halcyn::Presentation
