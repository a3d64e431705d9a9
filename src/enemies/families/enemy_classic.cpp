/*
 * Builds a full row as wide as the spelling, then erases the gaps.
 */
#include "enemies/families/enemy_classic.h"

namespace Morvale::Halcyn::Enemies {

void EnemyClassicRow::ConstructEnemy() {
    constexpr char gap = 'O';
    // Set before the base call, so the spelling overrides the template's width.
    enemySize = {cells.size(), 1, 1};
    EnemyClassic::ConstructEnemy();
    if (cells.find(gap) == std::string_view::npos)
        return;
    for (std::size_t x = 0; x < cells.size(); ++x)
        if (cells[x] == gap)
            EraseCube({x, 0, 0});
    CollideByCube();
}

} // namespace Morvale::Halcyn::Enemies
