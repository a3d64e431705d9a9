#pragma once

#include "enemies/families/enemy_music.h"

namespace Morvale::Halcyn::Enemies {

/// Two columns that push each other a lane apart on one beat and close on the next. Only the bottom row collides.
class EnemyAimant : public EnemyMusic {
public:
    void InverseMove() { moveOut = !moveOut; }

protected:
    void OnStart() override;
    void Animate() override;

private:
    bool moveOut = true;
};

} // namespace Morvale::Halcyn::Enemies
