#include "driver/autopilot/route_planner.h"

namespace Morvale::Halcyn::Drive {

namespace {

/// What lies a row further counts this much: it is less certain, and there is time to think again.
constexpr float discount = 0.985f;
constexpr float moveCost = 0.01f;
/// Makes a move dearer for each row that it is put off, by more than the discount saves.
constexpr float delayFactor = 1.03f;
/// For each row, at one unit from the middle of the road: with nothing to do, the ship keeps its choices open.
constexpr float offCentreCost = 0.002f;

} // namespace

void RoutePlanner::Begin(float slope) {
    rowLength = columnWidth / slope;
    costs = {};
}

void RoutePlanner::AddObstacle(Interval ahead, std::initializer_list<Danger> layers) {
    Row profile{};
    for (const auto& [across, cost, margin] : layers)
        for (int column = 0; column < columns; ++column) {
            const float outside = std::max(0.0f, std::max(across.from - ColumnX(column), ColumnX(column) - across.to));
            const float nearness = std::max(0.0f, 1 - outside / margin);
            profile[column] += cost * rowLength * nearness * nearness;
        }
    const int last = std::min(rows - 1, CeilToInt(ahead.to / rowLength));
    for (int row = std::max(0, FloorToInt(ahead.from / rowLength)); row <= last; ++row)
        for (int column = 0; column < columns; ++column)
            costs[row][column] += profile[column];
}

void RoutePlanner::AddPrize(Interval across, float ahead, float gain) {
    const int row = FloorToInt(ahead / rowLength);
    if (row < 0 || row >= rows)
        return;
    for (int column = 0; column < columns; ++column)
        if (ColumnX(column) >= across.from && ColumnX(column) <= across.to)
            costs[row][column] -= gain;
}

RoutePlanner::Advice RoutePlanner::Solve(float x) const {
    // From the far end back: the cost of the best way on from each column of a row, with a wall at each side.
    std::array<float, columns + 2> onward{};
    onward.front() = onward.back() = std::numeric_limits<float>::infinity();
    float move = moveCost * std::pow(delayFactor, static_cast<float>(rows));
    for (int row = rows - 1; row >= 0; --row, move /= delayFactor) {
        const auto next = onward;
        for (int column = 0; column < columns; ++column) {
            const float best = std::min(next[column + 1], std::min(next[column], next[column + 2]) + move);
            onward[column + 1] =
                costs[row][column] + offCentreCost * ColumnX(column) * ColumnX(column) + discount * best;
        }
    }

    const int wanted = RoundToInt(x / columnWidth) + columns / 2 + 1;
    const int start = std::clamp(wanted, 1, columns);
    Advice advice{.steering = wanted == start ? 0 : wanted < start ? 1 : -1, .cost = onward[start]};
    for (const int side : {-1, 1})
        if (onward[start + side] + move < advice.cost)
            advice = {side, onward[start + side] + move};
    return advice;
}

} // namespace Morvale::Halcyn::Drive
