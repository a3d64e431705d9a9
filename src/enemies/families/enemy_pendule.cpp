/*
 * Thins a long block down to evenly spaced arms, then swings the two cubes of each arm sideways
 * until they reach their limits. The music event flips one shared direction, and the parity of an
 * arm decides which way it reads it.
 */
#include "enemies/families/enemy_pendule.h"

namespace Morvale::Halcyn::Enemies {

namespace {

constexpr float halfLane = 0.5f;
constexpr float bottomReach = 1.5f;
constexpr float topReach = 0.65f;
constexpr float bottomSpeedFactor = 2;

void Swing(Cube& cube, bool right, float reach, float speed) {
    using enum EnemyCube::ComparerState;
    if (EnemyCube::Comparer(cube.LocalPosition().x, right ? reach : -reach, right ? Lower : Higher))
        cube.Move(right ? Axis::right : -Axis::right, speed);
}

} // namespace

void EnemyPendule::Configure(const AssetNode& entry) {
    EnemyMusic::Configure(entry);
    entry.Require(enemySize.x == 1 && enemySize.y == 2, "enemySize must be 1 wide and 2 high");
    lenghtBetweenArms = entry.Get("lenghtBetweenArms", lenghtBetweenArms);
    // The value is a divisor in OnStart and the loop step in Animate, so 0 would break both.
    entry.Require(lenghtBetweenArms > 0, "lenghtBetweenArms must be above 0");
}

void EnemyPendule::OnStart() {
    // The cubes swing about local x 0, so this moves the middle of the swing half a unit right.
    GetObject().Translate(Axis::right * halfLane);
    cubes.ForEach([this](Cube&, IVec3 cell) {
        if (cell.z % lenghtBetweenArms != 0)
            EraseCube(cell);
    });
    CollideByCube(1);
    InitMusicEvent([this] { InverseMove(); });
}

void EnemyPendule::Animate() {
    const float speed = Speed();
    // Visits just the slices that OnStart kept: with a spacing of 4 and 9 slices these are 0, 4
    // and 8, and at direction 0 arms 0 and 2 swing right.
    for (int arm = 0, slice = 0; slice < enemySize.z; ++arm, slice += lenghtBetweenArms) {
        const bool right = arm % 2 == direction;
        Swing(*cubes[{0, 0, slice}], right, bottomReach, bottomSpeedFactor * speed);
        Swing(*cubes[{0, 1, slice}], right, topReach, speed);
    }
}

} // namespace Morvale::Halcyn::Enemies
