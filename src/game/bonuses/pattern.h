#pragma once

#include "engine/assets/asset_node.h"
#include "framework/utils/data_asset.h"

namespace Morvale::Halcyn::Game {

/// A grid of pickups as seen from above: the top row is the farthest.
struct Pattern : DataAsset {
    int width = 1;         ///< lanes
    int height = 1;        ///< rows
    int spacing = 0;       ///< metres added between two rows
    std::vector<bool> tab; ///< row after row

    /// {"spacing": 2, "rows": ["o.", ".o"]}, or the name of one in "bonuses/patterns.json".
    static Pattern Read(const AssetNode& node);
};

class PatternSpawner {
public:
    static constexpr int MIN_SPACING = 3; ///< metres between two rows
    static constexpr int NB_LANE = 4;

    using Make = std::function<Object&()>;
    using Lanes = std::vector<Ref<Object>>;

    /// Added to every place.
    static Vec3& spawnDelta();

    /// Makes each row when the ground has covered its distance. `horizontalReverse` turns the rows around and
    /// `verticalReverse` mirrors the lanes. A pattern that overhangs the road is left out with a warning.
    static void SpawnPatternOnLane(const Tracked& invocator, const Pattern& pattern, const Make& make, Object& parent,
                                   const Lanes& spawnLanes, int laneID, bool horizontalReverse = false,
                                   bool verticalReverse = false, Vec3 deltaPos = Vec3(0));
    static void SpawnPatternOnRandomLane(const Tracked& invocator, const Pattern& pattern, const Make& make,
                                         Object& parent, const Lanes& spawnLanes, bool horizontalReverse = false,
                                         bool verticalReverse = false, Vec3 deltaPos = Vec3(0));

    /// A first lane from which it fits; 0 when there is none.
    static int RandomPatternLane(const Pattern& pattern);
    static int GetIndex(int i, int j, int width) { return i + j * width; }
};

} // namespace Morvale::Halcyn::Game
