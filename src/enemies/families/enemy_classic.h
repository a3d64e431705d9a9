#pragma once

#include "enemies/enemy_cube.h"

namespace Morvale::Halcyn::Enemies {

/// A solid block of its template's size.
class EnemyClassic : public EnemyCube {};

/// One row of cells, spelt from the left with X for a cube and O for a gap. With a gap it collides cube by cube.
class EnemyClassicRow : public EnemyClassic {
protected:
    explicit EnemyClassicRow(std::string_view cells) : cells(cells) {}

    void ConstructEnemy() override;

private:
    std::string_view cells;
};

struct EnemyClassic2 : EnemyClassicRow {
    EnemyClassic2() : EnemyClassicRow("XX") {}
};

struct EnemyClassic3 : EnemyClassicRow {
    EnemyClassic3() : EnemyClassicRow("XXX") {}
};

struct EnemyClassicOXOX : EnemyClassicRow {
    EnemyClassicOXOX() : EnemyClassicRow("OXOX") {}
};

struct EnemyClassicXOOX : EnemyClassicRow {
    EnemyClassicXOOX() : EnemyClassicRow("XOOX") {}
};

struct EnemyClassicXOXO : EnemyClassicRow {
    EnemyClassicXOXO() : EnemyClassicRow("XOXO") {}
};

struct EnemyClassicXOXX : EnemyClassicRow {
    EnemyClassicXOXX() : EnemyClassicRow("XOXX") {}
};

struct EnemyClassicXXOX : EnemyClassicRow {
    EnemyClassicXXOX() : EnemyClassicRow("XXOX") {}
};

/// A solid block that its template's behaviours lift and drop.
class EnemyElevator : public EnemyCube {};

} // namespace Morvale::Halcyn::Enemies
