/*
 * Moves five cubes along a closed ring of eight legs, each leg starting where the one before it
 * ends. Every frame all cubes take a step, and those at the end of their leg are held there. Only
 * when all five have arrived do they change to their next legs together, which keeps their
 * spacing.
 */
#include "enemies/families/enemy_snake.h"

#include <array>

namespace Morvale::Halcyn::Enemies {

namespace {

using MoveDirection = EnemySnake::MoveDirection;

constexpr int xAxis = 0;
constexpr int yAxis = 1;

// One side of the ring, in local x and y. The step must not be 0 on the tested axis, since its
// sign tells EndCondition from which side the end is approached. The leg "right" starts at x 1
// with a step of 1, so it ends at x 2.
struct Leg {
    Vec2 from;
    Vec2 step;
    int testedAxis;

    float End() const { return from[testedAxis] + step[testedAxis]; }
};

/// In the order of `MoveDirection`.
const std::array<Leg, 8> ring{{{{0, 1}, {0, 1}, yAxis},
                               {{0, 2}, {1, 1}, yAxis},
                               {{1, 3}, {1, 0}, xAxis},
                               {{2, 3}, {1, -1}, yAxis},
                               {{3, 2}, {0, -1}, yAxis},
                               {{3, 1}, {-1, -1}, yAxis},
                               {{2, 0}, {-1, 0}, xAxis},
                               {{1, 0}, {-1, 1}, yAxis}}};

/// From the head to the tail.
constexpr std::array firstLegs{MoveDirection::leftTop, MoveDirection::left, MoveDirection::botLeft, MoveDirection::bot,
                               MoveDirection::rightBot};
constexpr int length = firstLegs.size();

const Leg& LegOf(MoveDirection direction) {
    return ring[static_cast<std::size_t>(direction)];
}

// Wraps from leftTop, which is 7, to top, which is 0.
MoveDirection After(MoveDirection direction) {
    return static_cast<MoveDirection>((static_cast<std::size_t>(direction) + 1) % ring.size());
}

} // namespace

void EnemySnake::ConstructEnemy() {
    // Set before the base call, so the size is fixed by firstLegs and not by the template.
    enemySize = {length, 1, 1};
    EnemyMoving::ConstructEnemy();
}

void EnemySnake::OnStart() {
    CollideByCube();
    // Drops the records of an earlier start, so that indices 0 to 4 refer to the present cubes.
    cubeInfos.clear();
    cubes.ForEach([this](Cube& cube, IVec3 cell) {
        const MoveDirection direction = firstLegs[static_cast<std::size_t>(cell.x)];
        cube.GetObject().SetLocalPosition(Vec3(LegOf(direction).from, cube.LocalPosition().z));
        cubeInfos.push_back({cube, direction});
    });
}

void EnemySnake::Move(int index) {
    Info(index).cube->Move(Vec3(LegOf(Info(index).direction).step, 0), Speed());
}

bool EnemySnake::EndCondition(int index) const {
    const Leg& leg = LegOf(Info(index).direction);
    const auto reached = leg.step[leg.testedAxis] > 0 ? ComparerState::HigherEqual : ComparerState::LowerEqual;
    return Comparer(Info(index).cube->LocalPosition()[leg.testedAxis], leg.End(), reached);
}

void EnemySnake::ResetPosition(int index) {
    const Leg& leg = LegOf(Info(index).direction);
    if (leg.testedAxis == xAxis)
        Info(index).cube->ResetXPosition(leg.End());
    else
        Info(index).cube->ResetYPosition(leg.End());
}

void EnemySnake::Animate() {
    int arrived = 0;
    for (int index = 0; index < length; ++index) {
        Move(index);
        if (EndCondition(index)) {
            ResetPosition(index);
            ++arrived;
        }
    }
    // The count starts again each frame. A cube that arrived early is moved, found past its end,
    // snapped back and counted again until the slowest is there.
    if (arrived == length)
        for (CubeInfo& info : cubeInfos)
            info.direction = After(info.direction);
}

void EnemySnakeInverse::OnStart() {
    EnemySnake::OnStart();
    Mirror();
}

} // namespace Morvale::Halcyn::Enemies
