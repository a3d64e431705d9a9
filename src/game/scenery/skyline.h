#pragma once

#include "engine/render/mesh_renderer.h"
#include "framework/prelude.h"

namespace Morvale::Halcyn::Game {

class Environment;

/// The far silhouettes of an environment, and their reflection. When a stage ends they sink into the haze, and those of
/// the next one rise.
class Skyline : public Component {
public:
    Ref<MeshRenderer> silhouettes;
    Ref<MeshRenderer> reflection;
    float reflectionStrength = 0;
    float changeTime = 1; ///< scaled seconds to sink, and again to rise

    void ChangeTo(const Environment& environment);

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Ref<const Environment> shown;
    Ref<const Environment> wanted;
    float risen = 1;
};

} // namespace Morvale::Halcyn::Game
