/*
 * Moves four cubes round a square, each along a leg that its Direction names. The corner table
 * gives the start and heading of a leg, and CheckDirection tells when it is done. Animate moves
 * only cubes with distance left, and the beat advances only cubes that have arrived, so the two
 * never act on the same cube state.
 */
#include "enemies/families/enemy_detache.h"

namespace Morvale::Halcyn::Enemies {

namespace {

// In local units: the corner cell {1, 1, 0} is placed at (3, 3, 0).
constexpr float side = 3;

struct Corner {
    IVec3 cell; ///< of the cube that starts there
    Vec3 heading;
};

/// In the order of `Direction`.
const std::array<Corner, 4> corners{
    {{{0, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}}, {{1, 1, 0}, {0, -1, 0}}, {{1, 0, 0}, {-1, 0, 0}}}};

} // namespace

void EnemyDetache::Configure(const AssetNode& entry) {
    EnemyMusic::Configure(entry);
    RequireSize(entry, {2, 2, 1});
}

void EnemyDetache::OnStart() {
    SetActiveEnemyCollider(false);
    // The index serves as both corner and Direction, so the table and the enum must keep the same
    // order.
    for (std::size_t index = 0; index < corners.size(); ++index) {
        Cube& cube = *cubes[corners[index].cell];
        cube.GetObject().SetLocalPosition(Vec3(corners[index].cell) * side);
        MakeSolid(cube);
        cubeMoveData[index] = {cube, static_cast<Direction>(index)};
    }
    InitMusicEvent([this] { BeatEvent(); });
}

bool EnemyDetache::CheckDirection(const Cube& cube, Direction direction) {
    const Vec3 position = cube.LocalPosition();
    switch (direction) {
    case Direction::bot:
        return position.y >= side;
    case Direction::top:
        return position.x >= side;
    case Direction::topRight:
        return position.y <= 0;
    case Direction::botRight:
        return position.x <= 0;
    }
    return false;
}

void EnemyDetache::Animate() {
    const float speed = Speed();
    for (const auto& [cube, direction] : cubeMoveData)
        if (!CheckDirection(*cube, direction))
            cube->Move(corners[static_cast<std::size_t>(direction)].heading, speed);
}

// The modulo closes the ring: botRight is 3, and (3 + 1) % 4 leads back to bot.
void EnemyDetache::BeatEvent() {
    for (auto& [cube, direction] : cubeMoveData)
        if (CheckDirection(*cube, direction))
            direction = static_cast<Direction>((static_cast<std::size_t>(direction) + 1) % corners.size());
}

void EnemyDetacheInverse::OnStart() {
    EnemyDetache::OnStart();
    Mirror();
}

} // namespace Morvale::Halcyn::Enemies
