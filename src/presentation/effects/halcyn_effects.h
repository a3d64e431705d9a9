#pragma once

#include "framework/singleton.h"
#include "presentation/effects/slowmotion_effect.h"

namespace Morvale::Halcyn::Presentation {

class ShockwaveSpawner;

/// The service that starts slow motions and shockwaves. The music has a slow motion of its own, in `MusicPlayer`.
class HalcynEffects final : public Singleton<HalcynEffects> {
public:
    Ref<ShockwaveSpawner> shockwaveSpawner;

    /// Slows to the last value of the entry curve. Starting a slow motion ends the one before.
    static Ref<Presentation::SlowmotionEffect> SlowmotionEffect(const Curve& inTransitionCurve, float duration,
                                                                std::optional<Curve> outTransitionCurve = {});
    static Ref<Presentation::SlowmotionEffect> SlowmotionEffect(float slowFactor, float duration);

    // Without a slow motion these do nothing.
    static void AbortSlowMotionEffect();
    static void StopSlowMotionEffect();

    /// A sphere that grows by `waveSpeed` units a second to the radius `maxSize` and breaks the enemies it meets.
    static void ShockwaveEffect(Vec3 position, float waveSpeed, float maxSize, int dislocatePower);
};

} // namespace Morvale::Halcyn::Presentation
