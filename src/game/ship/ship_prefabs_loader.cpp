/*
 * Builds the flown ship's model once, on the first frame or at the first request, and returns that
 * same object afterwards.
 */
#include "game/ship/ship_prefabs_loader.h"

#include "game/ship/reactor_particle.h"
#include "game/ship/ship_blackboard.h"

namespace Morvale::Halcyn::Game {

void ShipPrefabsLoader::OnFirstFrame() {
    if (!delayInstancing)
        Instantiate();
}

Object* ShipPrefabsLoader::Instantiate() {
    if (ship)
        return ship.Get();
    // Goes by the flown ship, not the raw selection, so a selected ship that isn't owned yields
    // the starter's model.
    const ShipPrefab* prefab = shipBlackboard->FindPrefab(shipBlackboard->GetFlownShipData().objectName);
    if (!prefab)
        return nullptr;

    ship = Engine::Instantiate(prefab->build, &GetObject());
    ship->name = prefab->name;
    if (auto* reactor = ship->FindInChildren<ReactorParticle>(Search::IncludeInactive))
        reactor->SetSimulationSpace(particlesSimulationSpace.Get());
    return ship.Get();
}

} // namespace Morvale::Halcyn::Game
