/*
 * Strips a cube of a break-up's flag, physics, turn and scale as it goes back to its pool.
 */
#include "enemies/cube_pool.h"

namespace Morvale::Halcyn::Enemies {

void CubePool::Add(Cube& cube) {
    cube.isDislocate = false;
    cube.SetActivePhysic(false);
    Pool::Add(cube);
    cube.GetObject().SetRotation(Quat(1, 0, 0, 0));
    cube.GetObject().SetLocalScale(Vec3(1));
}

void CubePool::Add(Cube* cube) {
    if (cube)
        Add(*cube);
}

} // namespace Morvale::Halcyn::Enemies
