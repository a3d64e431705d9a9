#pragma once

#include "enemies/families/enemy_music.h"

namespace Morvale::Halcyn::Enemies {

/// A row of hanging arms, two cubes each, along the road. Neighbours swing opposite ways and each beat reverses them
/// all. Only the bottom cubes collide.
class EnemyPendule : public EnemyMusic {
public:
    EnemyPendule() = default;

    int lenghtBetweenArms = 4; ///< slices from one arm to the next

    void Configure(const AssetNode& entry) override;
    void InverseMove() { direction = 1 - direction; }

protected:
    explicit EnemyPendule(int direction) : direction(direction) {}

    void OnStart() override;
    void Animate() override;

private:
    int direction = 0; ///< 0 while the first arm swings right; carries over into the next life
};

class EnemyPenduleInverse : public EnemyPendule {
public:
    EnemyPenduleInverse() : EnemyPendule(1) {}
};

} // namespace Morvale::Halcyn::Enemies
