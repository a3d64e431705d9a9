/*
 * Slides the whole block until it meets a side limit, where it waits for the music event to turn
 * it round.
 */
#include "enemies/families/enemy_palet.h"

namespace Morvale::Halcyn::Enemies {

namespace {

constexpr float firstLane = -1.5f;
constexpr float pastLastLane = 2.5f;

} // namespace

void EnemyPalet::Configure(const AssetNode& entry) {
    EnemyMusic::Configure(entry);
    moveRight = entry.Get<bool>("moveRight");
}

void EnemyPalet::OnStart() {
    InitMusicEvent([this] { InverseMove(); });
}

void EnemyPalet::Animate() {
    if (moveRight ? !AtRightLimit() : !AtLeftLimit())
        GetObject().Translate((moveRight ? Axis::right : -Axis::right) * Speed() * Time::Delta());
}

void EnemyPalet::InverseMove() {
    if (AtLeftLimit() || AtRightLimit())
        moveRight = !moveRight;
}

bool EnemyPalet::AtLeftLimit() const {
    return GetObject().Position().x <= firstLane;
}

// The limit depends on the width: a block 2 wide stops at 0.5, while for one 4 wide both limits
// are -1.5 and there is no room to slide.
bool EnemyPalet::AtRightLimit() const {
    return GetObject().Position().x >= pastLastLane - static_cast<float>(enemySize.x);
}

} // namespace Morvale::Halcyn::Enemies
