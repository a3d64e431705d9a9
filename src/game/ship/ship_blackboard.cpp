/*
 * Looks ships up by exact name and decides which one is flown. The selected name comes from the
 * profile at each call, so answers follow a change of selection at once. Data and templates are
 * separate lists searched separately, so a ship can have data and no template.
 */
#include "game/ship/ship_blackboard.h"

#include "data/all_stats.h"
#include "engine/assets/assets.h"

namespace Morvale::Halcyn::Game {
namespace {

const std::string& SelectedName() {
    return AllStats::Global().SelectedShipName.Value();
}

} // namespace

ShipBlackboard& ShipBlackboard::Shipped() {
    return Assets::Load<ShipBlackboard>("ships.json");
}

ShipBlackboard ShipBlackboard::Read(const AssetNode& node) {
    ShipBlackboard blackboard;
    blackboard.shipDatas = node.Get<std::vector<ShipData>>("ships");
    // An empty list fails here too, since the index is then -1. `GetFlownShipData` relies on this,
    // as it falls back on index 0.
    node["ships"].Require(blackboard.GetShipIndex(UnlockedShip::firstShip) == 0, "must begin with the starter ship");
    return blackboard;
}

int ShipBlackboard::GetShipIndex(std::string_view shipName) const {
    const auto found = std::ranges::find(shipDatas, shipName, &ShipData::objectName);
    return found == shipDatas.end() ? -1 : static_cast<int>(found - shipDatas.begin());
}

const ShipPrefab* ShipBlackboard::FindPrefab(std::string_view shipName) const {
    const auto found = std::ranges::find(shipPrefabs, shipName, &ShipPrefab::name);
    return found == shipPrefabs.end() ? nullptr : &*found;
}

int ShipBlackboard::GetSelectedShipIndex() const {
    return GetShipIndex(SelectedName());
}

const ShipData* ShipBlackboard::GetSelectedShipData() const {
    const int index = GetSelectedShipIndex();
    // -1 has to stop here: `GetShipData` would throw on it. The pointer leads into `shipDatas`, so
    // it dangles once that vector reallocates.
    return index < 0 ? nullptr : &GetShipData(index);
}

const ShipPrefab* ShipBlackboard::GetSelectedShipPrefabs() const {
    return FindPrefab(SelectedName());
}

const ShipData& ShipBlackboard::GetFlownShipData() const {
    const ShipData* selected = GetSelectedShipData();
    const bool owned = selected && AllStats::Global().UnlockedShip.ContainShipName(selected->objectName);
    return owned ? *selected : GetShipData(0);
}

} // namespace Morvale::Halcyn::Game
