#pragma once

#include "framework/prelude.h"

namespace Morvale::Halcyn::Enemies {
class EnemySpawner;
}

namespace Morvale::Halcyn::Scenes {

/// Gives `root` the spawner with its pools and containers, and `lanes` one child for each lane across the road.
Enemies::EnemySpawner& BuildEnemySpawner(Object& root, Object& lanes);

} // namespace Morvale::Halcyn::Scenes
