#pragma once

#include "enemies/families/enemy_music.h"

#include <array>

namespace Morvale::Halcyn::Enemies {

/// Four cubes at the corners of an upright square as wide as the road. On a beat each sets off for the next corner.
class EnemyDetache : public EnemyMusic {
public:
    /// The corner that a cube's leg starts from.
    enum class Direction { bot, top, topRight, botRight };

    void Configure(const AssetNode& entry) override;
    /// A cube still on its way keeps its leg.
    void BeatEvent();
    /// Whether the cube has reached the end of that leg.
    static bool CheckDirection(const Cube& cube, Direction direction);

protected:
    void OnStart() override;
    void Animate() override;

private:
    struct CubeMoveData {
        Ref<Cube> cube;
        Direction direction = Direction::bot;
    };

    std::array<CubeMoveData, 4> cubeMoveData;
};

class EnemyDetacheInverse : public EnemyDetache {
protected:
    void OnStart() override;
};

} // namespace Morvale::Halcyn::Enemies
