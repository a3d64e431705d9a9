/*
 * Cycles a pair of cubes through three steps: they part, circle the enemy's middle a set number of
 * times, and close again. Animate runs the method of the current step, and that method switches to
 * the next step when its own condition is met. Parting and closing use a fixed speed from the
 * entry, while circling uses the formula's speed.
 */
#include "enemies/families/enemy_tornado.h"

#include "engine/math/random.h"

namespace Morvale::Halcyn::Enemies {

namespace {

// Each cube's distance from the middle.
constexpr float open = 1.5f;
constexpr float closed = 0.5f;
constexpr float fullTurn = 360;

const IVec3 firstCell{0, 0, 0};
const IVec3 secondCell{1, 0, 0};

} // namespace

void EnemyTornado::Configure(const AssetNode& entry) {
    EnemyMoving::Configure(entry);
    RequireSize(entry, secondCell + 1);
    startMoveSpeed = entry["startMoveSpeed"].Positive();
    maxRotate = entry.Get<int>("maxRotate");
}

void EnemyTornado::OnStart() {
    step = MoveStep::start;
    // The enemy's position is the pivot in Circle, so this puts the pivot at world x 0.
    GetObject().SetPosition(GetObject().Position() * Vec3(0, 1, 1));
    SetActiveEnemyCollider(false);
    rotateDirection = Random::Range(0, 2) == 1 ? -Axis::up : Axis::up;
    MakeSolid(*cubes[firstCell]);
    MakeSolid(*cubes[secondCell]);
}

void EnemyTornado::Animate() {
    Cube& first = *cubes[firstCell];
    Cube& second = *cubes[secondCell];
    switch (step) {
    case MoveStep::start:
        return Part(first, second);
    case MoveStep::rotate:
        return Circle(first, second);
    case MoveStep::end:
        return Close(first, second);
    }
}

void EnemyTornado::Part(Cube& first, Cube& second) {
    if (first.LocalPosition().x > -open)
        first.MoveLeft(startMoveSpeed);
    if (second.LocalPosition().x < open)
        second.MoveRight(startMoveSpeed);
    // Waits for both cubes, then snaps them, so that they circle at the same distance.
    if (first.LocalPosition().x <= -open && second.LocalPosition().x >= open) {
        first.ResetXPosition(-open);
        second.ResetXPosition(open);
        turned = 0;
        step = MoveStep::rotate;
    }
}

void EnemyTornado::Circle(Cube& first, Cube& second) {
    // Never negative, so the angle turned cannot run backwards.
    float degrees = std::max(0.0f, Speed() * Time::Delta());
    turned += degrees;
    // Counts more than one turn if a long frame covers them. From 355 degrees a step of 10 gives
    // 365, which adds a turn and leaves 5; if it was the last, only 10 - 5 = 5 degrees are
    // applied.
    for (; turned >= fullTurn && count < maxRotate; turned -= fullTurn)
        ++count;
    if (count >= maxRotate) {
        degrees -= turned; // the last turn ends exactly across the road
        count = 0;
        step = MoveStep::end;
    }
    for (Cube* cube : {&first, &second})
        cube->GetObject().RotateAround(GetObject().Position(), rotateDirection, degrees);
}

// Relies on Circle ending on whole turns: the first cube is then on the left again, and the tests
// on local x hold.
void EnemyTornado::Close(Cube& first, Cube& second) {
    if (first.LocalPosition().x < -closed)
        first.MoveRight(startMoveSpeed);
    if (second.LocalPosition().x > closed)
        second.MoveLeft(startMoveSpeed);
    if (first.LocalPosition().x >= -closed && second.LocalPosition().x <= closed)
        step = MoveStep::start;
}

} // namespace Morvale::Halcyn::Enemies
