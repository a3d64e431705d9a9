/*
 * Chooses a garage ship's material and particles by ownership: afresh on each activation, and at
 * once when its purchase is announced.
 */
#include "game/ship/ship_material_swapper.h"

#include "data/all_stats.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/ship/ship_data.h"

namespace Morvale::Halcyn::Game {

bool ShipMaterialSwapper::Unlocked() const {
    return AllStats::Global().UnlockedShip.ContainShipName(data->objectName);
}

void ShipMaterialSwapper::SetShipUnlocked(bool unlocked) {
    renderer->material = unlocked ? Material::Load(data->shipMaterial) : lockedMaterial;
    particles->SetActive(unlocked);
}

void ShipMaterialSwapper::OnFirstFrame() {
    Subscribe(*this, Event::OnShipBought, [this](const ShipData& bought) {
        // Compared by address, so `data` must refer to the very object the event carries, not to
        // an equal copy.
        if (data == &bought)
            SetShipUnlocked(true);
    });
}

} // namespace Morvale::Halcyn::Game
