/*
 * Shows how far each stat of a ship has been upgraded and wires the buttons that raise it.
 * UpdateImprovement sets the bars and the buttons for one ship, and a click buys a tier and then
 * refreshes both. The tiers are read again each time, so the only trace of the ship kept here is
 * the index in the click handlers.
 */
#include "menus/garage/ui_ship_improvement.h"

#include "engine/canvas/rich_text.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/ship/ship_blackboard.h"
#include "ui/widgets/better_button.h"
#include "ui/widgets/halcyn_button.h"

namespace Morvale::Halcyn::Menus {

using Game::ShipData;

namespace {

// The filled share of a bar, which is the stat's value at this tier over the value that fills the
// bar: a brake of 50 gives 50 / 200 = 0.25. Any type but the two named ones counts as the brake.
float FillAt(const ShipData& ship, ShipStatType stat, int tier) {
    switch (stat) {
    case ShipStatType::Acceleration:
        return ship.GetShipAcceleration(tier) / UI_ShipImprovement::maxAccelerationValue;
    case ShipStatType::Maneuverability:
        return ship.GetShipManeuverabilityLateral(tier) / UI_ShipImprovement::maxManoeuvrabilityValue;
    default:
        return ship.GetShipBrake(tier) / UI_ShipImprovement::maxBrakeValue;
    }
}

} // namespace

void UI_ShipImprovement::SetImprovementBar(int index) {
    const ShipData& ship = shipBlackboard->GetShipData(index);
    for (const StatLine& line : lines) {
        const int tier = TierOf(ship, line.type);
        const bool maxed = tier == ShipData::MAX_LEVEL;
        line.buttonImprovement->SetText(std::to_string(ship.GetShipImprovementsPrice(tier)));
        line.tierText->SetText(fmt::format("{}/{}", tier, ShipData::MAX_LEVEL));
        line.bar->fillAmount = FillAt(ship, line.type, tier);
        // No tier follows the last one, so the preview bar is emptied instead of asking for
        // MAX_LEVEL + 1.
        line.updateBar->fillAmount = maxed ? 0 : FillAt(ship, line.type, tier + 1);
        line.maxUpdateBar->fillAmount = FillAt(ship, line.type, ShipData::MAX_LEVEL);
        line.maxedMark->SetActive(maxed);
    }
}

void UI_ShipImprovement::SetAllButtons(int index) {
    for (const StatLine& line : lines) {
        // Generic because the line's two buttons differ in type but behave alike. The stat is
        // copied, so the click handler does not depend on the loop's reference.
        const auto prepare = [this, index, stat = line.type](auto& button) {
            button.SetInteractable(CanUpgrade(shipBlackboard->GetShipData(index), stat));
            button.onClick.DisconnectAll();
            button.OnClick(*this, [this, index, stat] {
                OnClickUpgrade(index, stat);
                SetAllButtons(index);
                InvokeUnmanaged(Event::OnButtonClicked);
            });
        };
        prepare(*line.buttonImprovement);
        prepare(*line.plusButton);
    }
}

void UI_ShipImprovement::UpdateImprovement(int index) {
    SetImprovementBar(index);
    SetAllButtons(index);
}

void UI_ShipImprovement::OnClickUpgrade(int index, ShipStatType stat) {
    BuyTier(
        shipBlackboard->GetShipData(index), stat, [&] { onUpgraded(stat); },
        [] { InvokeUnmanaged(Event::OnFailToSpendSoft, false); });
    // Runs whether or not the tier was bought.
    SetImprovementBar(index);
}

void UI_ShipImprovement::OnActivate() {
    UpdateImprovement(shipBlackboard->GetFlownShipIndex());
}

} // namespace Morvale::Halcyn::Menus
