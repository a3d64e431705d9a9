#pragma once

#include "framework/prelude.h"

namespace Morvale::Halcyn::Game {

class ShipBlackboard;
class ShipData;

/// Installs the flown ship's upgraded stats into the control values.
class ShipInGame : public Component {
public:
    Ref<ShipBlackboard> shipBlackboard;

    /// The modifiers read the profile's tiers at each use.
    void UpdateDriveValues();

    void OnFirstFrame() override;

private:
    Ref<const ShipData> shipData;
};

} // namespace Morvale::Halcyn::Game
