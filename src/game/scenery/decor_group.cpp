/*
 * Reads a group and its colour pattern from JSON assets that are looked up by name. The loaders
 * return references, not values, and both types also hold running state: a group its last
 * structure and number, a pattern its cursor.
 */
#include "game/scenery/decor_group.h"

#include "engine/assets/assets.h"

namespace Morvale::Halcyn::Game {

DecorGroup& DecorGroup::Load(const std::string& name) {
    return Assets::Load<DecorGroup>("scenery/groups/" + name + ".json");
}

DecorGroup DecorGroup::Read(const AssetNode& node) {
    DecorGroup group;
    group.decorType = ReadDecorType(node["decorType"]);
    group.behaviour = StructureBehaviour::ReadAny(node["behaviour"]);
    group.count = node.Get<int>("count");
    group.timeBetween = node.Get("timeBetween", 0.0f);
    group.distanceBetween = node.Get("distanceBetween", 0.0f);
    group.extraTrailPadding = node.Get("extraTrailPadding", 0.0f);
    return group;
}

DecorColorPattern& DecorColorPattern::Load(const std::string& name) {
    return Assets::Load<DecorColorPattern>("scenery/color_patterns/" + name + ".json");
}

DecorColorPattern DecorColorPattern::Read(const AssetNode& node) {
    DecorColorPattern colors;
    colors.pattern = node.Get<std::vector<bool>>("pattern");
    // Next() divides by the pattern's size, so an empty one has to fail here.
    node["pattern"].Require(!colors.pattern.empty(), "must not be empty");
    return colors;
}

// Steps before it reads: after Reset() the index goes from -1 to 0, and three entries give 0, 1,
// 2, 0.
bool DecorColorPattern::Next() {
    index = (index + 1) % static_cast<int>(pattern.size());
    return pattern[static_cast<std::size_t>(index)];
}

} // namespace Morvale::Halcyn::Game
