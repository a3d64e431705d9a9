/*
 * Slides the columns apart or together each frame, towards targets chosen by a flag that the music
 * event flips.
 */
#include "enemies/families/enemy_aimant.h"

namespace Morvale::Halcyn::Enemies {

void EnemyAimant::OnStart() {
    CollideByCube(1);
    moveOut = true;
    InitMusicEvent([this] { InverseMove(); });
}

void EnemyAimant::Animate() {
    const float speed = Speed();
    cubes.ForEach([&](Cube& cube, IVec3 cell) {
        // Even columns go between 0 and -1, odd ones between 1 and 2.
        const bool even = cell.x % 2 == 0;
        const float outwards = even ? -1.0f : 1.0f;
        const float home = even ? 0.0f : 1.0f;
        const float target = moveOut ? home + outwards : home;
        const float heading = moveOut ? outwards : -outwards;
        // Strictly past, so a cube resting on its target steps over it and is put back in the same
        // frame. For an odd column closing on 1, x 0.98 gives (0.98 - 1) * -1 = 0.02, which is
        // past.
        const auto pastTarget = [&] { return (cube.LocalPosition().x - target) * heading > 0; };

        if (pastTarget())
            return;
        cube.Move(Axis::right * heading, speed);
        if (pastTarget())
            cube.ResetXPosition(target);
    });
}

} // namespace Morvale::Halcyn::Enemies
