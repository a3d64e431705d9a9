/*
 * Carves a channel two cubes wide and two high through a block along z: GenerateWay draws at
 * random which slices of each column stay blocked, and OnStart erases the channel cubes that this
 * plan leaves free.
 */
#include "enemies/families/enemy_tunnel.h"

#include "engine/assets/asset_node.h"
#include "engine/math/random.h"
#include "engine/render/material.h"

namespace Morvale::Halcyn::Enemies {

namespace {

constexpr int shortestRun = 2;
constexpr int longestRun = 3;
constexpr int channelWidth = 2;
constexpr int channelHeight = 2;

} // namespace

void EnemyTunnel::Configure(const AssetNode& entry) {
    EnemyCube::Configure(entry);
    SafeZoneSize = entry.Get<int>("SafeZoneSize");
    // With a negative size the loop in GenerateWay could stop moving forward and never end.
    entry["SafeZoneSize"].Require(SafeZoneSize >= 0, "must not be negative");
    liningMaterial = Material::Load(entry.Get<std::string>("liningMaterial"));
}

EnemyTunnel::Way EnemyTunnel::GenerateWay() const {
    Way way;
    way.fill(std::vector<bool>(static_cast<std::size_t>(enemySize.z)));
    int column = Random::Range(0, channelWidth);
    for (int slice = 0; slice < enemySize.z; column = 1 - column) {
        const int end = slice + Random::Range(shortestRun, longestRun + 1);
        auto& blocked = way[static_cast<std::size_t>(column)];
        std::fill(blocked.begin() + slice, blocked.begin() + std::min(end, enemySize.z), true);
        // The run stops before end, so a run over slices 0 and 1 with a SafeZoneSize of 1 leaves
        // 2, 3 and 4 free, and the next run starts at 5 in the other column.
        slice = end + 1 + SafeZoneSize + 1;
    }
    return way;
}

void EnemyTunnel::OnStart() {
    const Way way = GenerateWay();
    CollideByCube();
    cubes.ForEach([&](Cube& cube, IVec3 cell) {
        const bool inChannel = cell.x >= 1 && cell.x <= channelWidth && cell.y < channelHeight;
        if (inChannel && !way[static_cast<std::size_t>(cell.x - 1)][static_cast<std::size_t>(cell.z)])
            EraseCube(cell);
        else if (cell.z > 0 && cubes[cell - IVec3(0, 0, 1)])
            cube.SetMaterial(liningMaterial);
    });
}

} // namespace Morvale::Halcyn::Enemies
