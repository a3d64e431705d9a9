#pragma once

#include "enemies/families/enemy_moving.h"

namespace Morvale::Halcyn::Enemies {

/// Five cubes that travel together round a ring of eight places, upright across the road.
class EnemySnake : public EnemyMoving {
public:
    enum class MoveDirection { top, topRight, right, rightBot, bot, botLeft, left, leftTop };

    /// One frame's step of that cube along its leg.
    void Move(int index);
    bool EndCondition(int index) const;
    /// Snaps the one axis that `EndCondition` tests.
    void ResetPosition(int index);

protected:
    void ConstructEnemy() override;
    void OnStart() override;
    void Animate() override;

private:
    struct CubeInfo {
        Ref<Cube> cube;
        MoveDirection direction;
    };

    const CubeInfo& Info(int index) const { return cubeInfos.at(static_cast<std::size_t>(index)); }

    std::vector<CubeInfo> cubeInfos;
};

class EnemySnakeInverse : public EnemySnake {
protected:
    void OnStart() override;
};

} // namespace Morvale::Halcyn::Enemies
