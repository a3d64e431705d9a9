/*
 * Prints a ship's three stats at their current tiers and lets a click raise one of them, with the
 * outcome told in a dialog. SetShipData must come first, since the other methods read the ship it
 * sets.
 */
#include "menus/garage/ui_stats_ship.h"

#include "engine/canvas/rich_text.h"
#include "menus/garage/ship_ownership.h"
#include "ui/dialogs/new_dialog_boxes.h"

namespace Morvale::Halcyn::Menus {

void UIStatsShip::SetShipData(const Game::ShipData& ship) {
    shipData = ship;
    UpdateValue();
}

void UIStatsShip::UpdateValue() {
    // Scales for display only: an acceleration of 45 is printed from 450, and a steering of 12.5
    // from 1250.
    constexpr float driveScale = 10, steeringScale = 100;
    const Game::ShipData& ship = *shipData;
    const float acceleration = ship.GetShipAcceleration(TierOf(ship, ShipStatType::Acceleration));
    const float brake = ship.GetShipBrake(TierOf(ship, ShipStatType::Brake));
    const float steering = ship.GetShipManeuverabilityLateral(TierOf(ship, ShipStatType::Maneuverability));
    accelerationText->SetText("Acceleration: " + ValueText(acceleration * driveScale));
    brakeText->SetText("Brake: " + ValueText(brake * driveScale));
    maneuverabilityText->SetText("Maneuverability: " + ValueText(steering * steeringScale));
}

void UIStatsShip::OnClickUpgrade(int index) {
    BuyTier(
        *shipData, static_cast<ShipStatType>(index),
        [] { UI::NewDialogBoxes::ShowDialog("Thank you for your purchase!"); },
        [] { UI::NewDialogBoxes::ShowDialog("Not enough cash stranger!"); });
    // Runs after either outcome, so the texts follow the tiers that are now held.
    UpdateValue();
}

} // namespace Morvale::Halcyn::Menus
