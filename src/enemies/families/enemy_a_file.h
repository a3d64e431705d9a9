#pragma once

#include "enemies/families/enemy_music.h"

namespace Morvale::Halcyn::Enemies {

/// A file of cubes over one lane that drop to its two sides in turn, and on the next beat rise back into line.
class EnemyAFile : public EnemyMusic {
public:
    void InverseMove() { moveOut = !moveOut; }

protected:
    void OnStart() override;
    void Animate() override;

private:
    struct CubePosition {
        Ref<Cube> cube;
        Vec3 startPosition;
        float direction; ///< 1 for a cube that drops to the left, -1 to the right
    };

    std::vector<CubePosition> cubesPosition;
    bool moveOut = true;
};

} // namespace Morvale::Halcyn::Enemies
