#pragma once

#include "engine/render/camera.h"
#include "framework/prelude.h"

namespace Morvale::Halcyn::Presentation {

class VFX;
class VFXOptions;

/// Chains the active post effects over the image of the camera on its object.
class VFXStack : public Component, public ImageEffect {
public:
    /// Never 0, so that effects may share a priority; the newest of them then goes first.
    struct PriorityComparer {
        static int Compare(int present, int added) { return present < added ? -1 : 1; }
    };

    Ref<VFXOptions> options;

    /// Starts the effect, also one that is on its way out. Null, or one that is running, is ignored.
    void Add(VFX* vfx);
    /// The effect is drawn until it has ended. Null, or one that is not in the stack, is ignored.
    void Remove(VFX* vfx);
    int Count() const { return static_cast<int>(allFX.size()); }

    void OnWake() override;
    void OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                       const std::shared_ptr<RenderTexture>& destination) override;

private:
    struct Entry {
        int priority;
        Ref<VFX> vfx;
        int start; ///< tells one start from the next, so that an overtaken ending concludes nothing
        bool ending = false;
    };

    Entry* Find(const VFX* vfx);

    std::vector<Entry> allFX;
    int starts = 0;
};

} // namespace Morvale::Halcyn::Presentation
