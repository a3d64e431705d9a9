#pragma once

#include "data/difficulty/difficulty_data.h"
#include "framework/utils/min_max_float.h"
#include "game/bonuses/pattern.h"

namespace Morvale::Halcyn::Game {

/// One difficulty's pickups.
struct BonusBlackboard : DifficultyData {
    MinMaxFloat spawnDistance; ///< world units between two patterns; above 0
    std::vector<Pattern> patterns;

    static BonusBlackboard Read(const AssetNode& node);
};

} // namespace Morvale::Halcyn::Game
