#pragma once

#include "enemies/enemy_cube.h"

namespace Morvale::Halcyn::Enemies {

/// A gate whose first slice is open between its end columns. Only its two feet collide.
class EnemyArche : public EnemyCube {
protected:
    void OnStart() override;
};

} // namespace Morvale::Halcyn::Enemies
