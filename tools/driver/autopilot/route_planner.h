#pragma once

#include "framework/prelude.h"

#include <array>

namespace Morvale::Halcyn::Drive {

/// Finds the cheapest way over a map of the road ahead, on which the ship can move one column sideways for each row.
class RoutePlanner {
public:
    /// From one value to a greater one.
    struct Interval {
        float from;
        float to;
    };
    struct Danger {
        Interval across;
        float cost;   ///< for each unit of road spent within `across`
        float margin; ///< beside it, the cost fades to nothing over this distance
    };
    struct Advice {
        int steering; ///< -1, 0 or 1
        float cost;   ///< of the whole way
    };

    /// Clears the map. `slope` is how far the ship can move sideways for each unit that it goes ahead.
    void Begin(float slope);
    /// How far ahead the map reaches.
    float Horizon() const { return rowLength * rows; }

    void AddObstacle(Interval ahead, std::initializer_list<Danger> layers);
    /// A gain for crossing that line ahead within `across`.
    void AddPrize(Interval across, float ahead, float gain);

    Advice Solve(float x) const;

private:
    static constexpr float columnWidth = 0.1f;
    static constexpr int columns = 33; ///< they end short of the walls
    static constexpr int rows = 100;
    using Row = std::array<float, columns>;

    static float ColumnX(int column) { return static_cast<float>(column - columns / 2) * columnWidth; }

    float rowLength = 1;
    std::array<Row, rows> costs{};
};

} // namespace Morvale::Halcyn::Drive
