#pragma once

#include "enemies/families/enemy_music.h"

namespace Morvale::Halcyn::Enemies {

/// A block that slides from one side of the road to the other, and rests there until the next beat.
class EnemyPalet : public EnemyMusic {
public:
    bool moveRight = false; ///< carries over into the next life

    void Configure(const AssetNode& entry) override;
    /// Does nothing between the two sides.
    void InverseMove();

protected:
    void OnStart() override;
    void Animate() override;

private:
    bool AtLeftLimit() const;
    bool AtRightLimit() const;
};

} // namespace Morvale::Halcyn::Enemies
