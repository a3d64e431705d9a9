#pragma once

#include "enemies/families/enemy_moving.h"

namespace Morvale::Halcyn::Enemies {

/// Two cubes that part from the middle of the road, circle it a number of times, close again, and start over.
class EnemyTornado : public EnemyMoving {
public:
    enum class MoveStep { start, rotate, end };

    float startMoveSpeed = 0; ///< of the parting and the closing, in units a second
    int maxRotate = 0;        ///< whole turns

    void Configure(const AssetNode& entry) override;
    MoveStep Step() const { return step; }

protected:
    void OnStart() override;
    void Animate() override;

private:
    void Part(Cube& first, Cube& second);
    void Circle(Cube& first, Cube& second);
    void Close(Cube& first, Cube& second);

    MoveStep step = MoveStep::start;
    Vec3 rotateDirection{0};
    int count = 0;    ///< turns made; it carries over into the next life
    float turned = 0; ///< degrees into the current turn
};

} // namespace Morvale::Halcyn::Enemies
