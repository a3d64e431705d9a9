#pragma once

#include "framework/prelude.h"

namespace Morvale::Halcyn::Game {

class ShipBlackboard;

/// Makes the selected ship's model as its own child.
class ShipPrefabsLoader : public Component {
public:
    Ref<ShipBlackboard> shipBlackboard;
    bool delayInstancing = false; ///< leaves the making to the first caller of `Instantiate`
    Ref<Object> particlesSimulationSpace;

    /// The same object for as long as it lives; null when no template bears the ship's name.
    Object* Instantiate();

    void OnFirstFrame() override;

private:
    Ref<Object> ship;
};

} // namespace Morvale::Halcyn::Game
