#pragma once

#include "enemies/enemy_cube.h"

#include <array>

namespace Morvale::Halcyn::Enemies {

/// Walls and a roof around a channel two cubes wide and two high, whose columns are blocked in turn.
class EnemyTunnel : public EnemyCube {
public:
    /// For each of the channel's columns, which slices are blocked.
    using Way = std::array<std::vector<bool>, 2>;

    int SafeZoneSize = 0;                     ///< free slices between two blocked runs, besides one at each end
    std::shared_ptr<Material> liningMaterial; ///< worn by all but the cubes that face the ship

    void Configure(const AssetNode& entry) override;
    /// Drawn anew at each call.
    Way GenerateWay() const;

protected:
    void OnStart() override;
};

} // namespace Morvale::Halcyn::Enemies
