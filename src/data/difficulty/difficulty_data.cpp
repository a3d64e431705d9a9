/*
 * Turns a level's name in an asset into its enumerator by exact, case-sensitive comparison, and
 * reports any other name through the node.
 */
#include "data/difficulty/difficulty_data.h"

#include "engine/assets/asset_node.h"

namespace Morvale::Halcyn::Data {

DifficultyLevel ReadDifficultyLevel(const Engine::AssetNode& node) {
    const auto name = node.As<std::string>();
    for (const DifficultyLevel level : allDifficultyLevels)
        if (NameOf(level) == name)
            return level;
    node.Fail("unknown difficulty \"" + name + "\"");
}

} // namespace Morvale::Halcyn::Data
