#pragma once

#include "enemies/families/enemy_music.h"

#include <array>

namespace Morvale::Halcyn::Enemies {

/// Four pistons across the road: on each beat two fall as the other two rise.
class EnemySymetrique : public EnemyMusic {
public:
    bool inverse = false; ///< the odd cubes start raised, not the even ones

    void Configure(const AssetNode& entry) override;
    void InverseMove();

protected:
    void OnStart() override;
    void Animate() override;

private:
    static constexpr int pistons = 4;

    struct CubeInfo {
        Ref<Cube> cube;
        bool moveToDown = false;
        bool lockMove = false;
    };

    std::array<CubeInfo, pistons> cubeInfos;
};

} // namespace Morvale::Halcyn::Enemies
