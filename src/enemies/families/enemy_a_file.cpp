/*
 * Sends each cube back and forth between its start place and one a unit lower and a unit to the
 * side, while a flag flipped by the music event picks the way.
 */
#include "enemies/families/enemy_a_file.h"

namespace Morvale::Halcyn::Enemies {

void EnemyAFile::OnStart() {
    CollideByCube();
    GetObject().Translate(Axis::up);
    cubesPosition.clear();
    cubes.ForEach([this](Cube& cube, IVec3) {
        // The size is read before the push, so directions run 1, -1, 1 and so on.
        cubesPosition.push_back({cube, cube.LocalPosition(), cubesPosition.size() % 2 == 0 ? 1.0f : -1.0f});
    });
    moveOut = true;
    InitMusicEvent([this] { InverseMove(); });
}

void EnemyAFile::Animate() {
    const float speed = Speed();
    for (const auto& [cube, startPosition, direction] : cubesPosition) {
        const Vec3 drop{-direction, -1, 0};
        const Vec3 target = moveOut ? startPosition + drop : startPosition;
        const float height = cube->LocalPosition().y;
        // Height alone decides arrival, since x and y change together; the snap below then removes
        // any overshoot on both.
        if (moveOut ? height > target.y : height < target.y)
            cube->Move(moveOut ? drop : -drop, speed);
        else
            cube->GetObject().SetLocalPosition(target);
    }
}

} // namespace Morvale::Halcyn::Enemies
