#pragma once

#include "framework/prelude.h"
#include "framework/shared_types.h"

namespace Engine {
class Light;
class MeshRenderer;
} // namespace Engine

namespace Morvale::Halcyn::Game {

class Environment;

/// Blends the road, the structures and the light from one environment's colours to the next between two stages.
class EnvironmentTransition : public Component {
public:
    Ref<Light> mainLight;

    void Init();
    void BeginTransition();
    void EndTransition() { shouldTransition = false; }
    void DoTransition(float lerp);

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void TakeEnvironments();

    bool shouldTransition = false;
    Ref<Environment> current;
    Ref<Environment> next;
};

/// Gives the road its matte or its reflective material, once, by the graphics tier.
class RoadMaterialSwapper : public Component {
public:
    Ref<MeshRenderer> roadMeshRenderer;
    VFXTier useIfHigherThan = VFXTier::medium;

    static bool UseReflective(VFXTier minTier, VFXTier vfx) { return minTier < vfx; }

    void OnWake() override;
};

} // namespace Morvale::Halcyn::Game
