/*
 * Drives four cubes up and down, neighbours in opposite ways. Each cube moves until it meets the
 * limit of its stroke, is set to its resting height and locks. The music event then reverses all
 * four and unlocks them.
 */
#include "enemies/families/enemy_symetrique.h"

namespace Morvale::Halcyn::Enemies {

namespace {

constexpr float startRaise = 2;
// A stroke ends at a height in the world, and the cube is then set to a height within the enemy.
constexpr float lowestWorldY = 0.5f;
constexpr float highestY = 2.5f;

} // namespace

void EnemySymetrique::Configure(const AssetNode& entry) {
    EnemyMusic::Configure(entry);
    RequireSize(entry, {pistons, 1, 1});
    inverse = entry.Get<bool>("inverse");
}

void EnemySymetrique::OnStart() {
    SetActiveEnemyCollider(false);
    for (std::size_t index = 0; index < cubeInfos.size(); ++index) {
        Cube& cube = *cubes[{index, 0, 0}];
        // Without inverse, cubes 0 and 2 start raised and 1 and 3 low; with it, the other way
        // round. A raised cube moves down first.
        const bool raised = (index % 2 == 0) != inverse;
        MakeSolid(cube);
        if (raised)
            cube.GetObject().Translate(Axis::up * startRaise);
        // The field lockMove is left out and so falls back to false, which lets each start begin
        // unlocked.
        cubeInfos[index] = {.cube = cube, .moveToDown = raised};
    }
    InitMusicEvent([this] { InverseMove(); });
}

void EnemySymetrique::Animate() {
    const float speed = Speed();
    for (auto& [cube, moveToDown, lockMove] : cubeInfos) {
        if (lockMove)
            continue;
        const float height = cube->GetObject().Position().y;
        // Tested before the move, so a cube that crosses its limit in one frame is set right in
        // the next.
        lockMove = moveToDown ? height <= lowestWorldY : height >= highestY;
        if (lockMove)
            cube->ResetYPosition(moveToDown ? 0 : highestY);
        else
            cube->Move(moveToDown ? -Axis::up : Axis::up, speed);
    }
}

void EnemySymetrique::InverseMove() {
    // A cube still in mid stroke is reversed too, and turns back from where it is.
    for (CubeInfo& info : cubeInfos) {
        info.moveToDown = !info.moveToDown;
        info.lockMove = false;
    }
}

} // namespace Morvale::Halcyn::Enemies
