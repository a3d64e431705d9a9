#pragma once

#include "enemies/cube.h"

#include <stdexcept>

namespace Morvale::Halcyn::Enemies {

/// A block of cells, each empty or holding a cube. It is walked with x outermost, then y, then z.
class CubeGrid {
public:
    CubeGrid() = default;
    explicit CubeGrid(IVec3 size) : size(size), cells(static_cast<std::size_t>(size.x * size.y * size.z)) {}

    /// False for a grid without cells.
    explicit operator bool() const { return !cells.empty(); }

    /// Throws outside the grid.
    Ref<Cube>& operator[](IVec3 cell) {
        if (glm::clamp(cell, IVec3(0), size - 1) != cell || cells.empty())
            throw std::out_of_range("No such cell in the enemy's grid");
        return cells[static_cast<std::size_t>((cell.x * size.y + cell.y) * size.z + cell.z)];
    }

    /// Calls `visit(cube, cell)` for each cell that holds a cube; it may empty that cell.
    template <class Visitor>
    void ForEach(Visitor visit) {
        for (int x = 0; x < size.x; ++x)
            for (int y = 0; y < size.y; ++y)
                for (int z = 0; z < size.z; ++z)
                    if (Cube* cube = (*this)[{x, y, z}].Get())
                        visit(*cube, IVec3(x, y, z));
    }

private:
    IVec3 size{0};
    std::vector<Ref<Cube>> cells;
};

} // namespace Morvale::Halcyn::Enemies
