#pragma once

#include "game/scenery/decor.h"
#include "game/world/environment.h"

namespace Morvale::Halcyn::Game {

/// A row of structures of one shape that all move in the same way.
struct DecorGroup : AbstractDecorGroup {
    /// "scenery/groups/NAME.json".
    static DecorGroup& Load(const std::string& name);
    static DecorGroup Read(const AssetNode& node);

    DecorType decorType = DecorType::Hexagon;
    std::shared_ptr<const StructureBehaviour> behaviour;
    int count = 0;
    float timeBetween = 0;       ///< game seconds between two placements
    float distanceBetween = 0;   ///< world units
    float extraTrailPadding = 0; ///< more room after the last structure

    // Set by the spawner each time it chooses the group.
    Ref<Decor> oldDecor; ///< the one placed last
    int groupID = 0;
};

/// Which structures of a group take the environment's secondary colour.
struct DecorColorPattern : AbstractDecorColorPattern {
    /// "scenery/color_patterns/NAME.json".
    static DecorColorPattern& Load(const std::string& name);
    static DecorColorPattern Read(const AssetNode& node);

    std::vector<bool> pattern; ///< not empty

    void Reset() { index = -1; }
    /// Goes round and round the pattern.
    bool Next();

private:
    int index = -1;
};

} // namespace Morvale::Halcyn::Game
