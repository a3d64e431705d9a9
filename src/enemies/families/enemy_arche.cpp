/*
 * Cuts the opening and leaves collision to single cubes.
 */
#include "enemies/families/enemy_arche.h"

namespace Morvale::Halcyn::Enemies {

void EnemyArche::OnStart() {
    constexpr int openingHeight = 2;
    SetActiveEnemyCollider(false);
    cubes.ForEach([this](Cube& cube, IVec3 cell) {
        if (cell.z != 0)
            return;
        if (cell.y == 0)
            MakeSolid(cube);
        // With a width of 4 this erases columns 1 and 2 in rows 0 and 1.
        if (cell.x > 0 && cell.x < enemySize.x - 1 && cell.y < openingHeight)
            EraseCube(cell);
    });
}

} // namespace Morvale::Halcyn::Enemies
