#pragma once

#include "engine/render/mesh.h"
#include "game/ship/ship_data.h"

namespace Morvale::Halcyn::Game {

/// A ship's template, matched to its `ShipData` by name.
struct ShipPrefab {
    std::string name;
    MeshPtr mesh;
    Template build;
};

/// Every ship, in the garage's order; the first is the starter ship.
class ShipBlackboard : public Tracked {
public:
    /// The ships of "ships.json", without templates: the scenes add those.
    static ShipBlackboard& Shipped();
    static ShipBlackboard Read(const AssetNode& node);

    std::vector<ShipData> shipDatas;
    std::vector<ShipPrefab> shipPrefabs;

    // By the profile's selected name, compared exactly: null or -1 without a match.
    const ShipData* GetSelectedShipData() const;
    const ShipPrefab* GetSelectedShipPrefabs() const;
    int GetSelectedShipIndex() const;

    /// The selected ship, or the starter ship when the profile names one that is unknown or that it does not own.
    const ShipData& GetFlownShipData() const;
    int GetFlownShipIndex() const { return GetShipIndex(GetFlownShipData().objectName); }

    int GetShipIndex(std::string_view shipName) const;
    const ShipPrefab* FindPrefab(std::string_view shipName) const;

    // An index outside the list throws.
    const ShipData& GetShipData(int index) const { return shipDatas.at(static_cast<std::size_t>(index)); }
    const ShipPrefab& GetShipPrefabs(int index) const { return shipPrefabs.at(static_cast<std::size_t>(index)); }
    MeshPtr GetMesh(int index) const { return GetShipPrefabs(index).mesh; }
};

} // namespace Morvale::Halcyn::Game
