#pragma once

#include "framework/prelude.h"

namespace Morvale::Halcyn::Presentation {

class VFX;
class VFXStack;

/// Breaks the picture up for a moment when the run is lost.
class CrashScreenEffects : public Component {
public:
    Ref<VFXStack> stack;
    std::vector<Ref<VFX>> effects;
    float duration = 0; ///< unscaled seconds, after which they are asked to end

    void OnFirstFrame() override;

private:
    Routine Show();
};

} // namespace Morvale::Halcyn::Presentation
