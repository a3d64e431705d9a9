#pragma once

#include "game/ship/ship_data.h"
#include "ui/engine_types.h"

namespace Morvale::Halcyn::Menus {

/// A ship's stats as plain numbers, with the garage's upgrade rule: a bench for tuning.
class UIStatsShip final : public Component {
public:
    Ref<RichText> accelerationText, brakeText, maneuverabilityText;

    const Game::ShipData& ShipData() const { return *shipData; }
    void SetShipData(const Game::ShipData& ship);

    void UpdateValue();
    /// `index` is a `ShipStatType`.
    void OnClickUpgrade(int index);

private:
    Ref<const Game::ShipData> shipData;
};

} // namespace Morvale::Halcyn::Menus
