#pragma once

#include "enemies/cube.h"
#include "framework/pools/pool.h"

namespace Morvale::Halcyn::Enemies {

class CubePool : public Pool<Cube> {
public:
    /// The cube keeps its kinematic flag.
    void Add(Cube& cube) override;
    /// Ignores a missing cube.
    void Add(Cube* cube);
};

} // namespace Morvale::Halcyn::Enemies
