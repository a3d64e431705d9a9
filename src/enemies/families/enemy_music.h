#pragma once

#include "enemies/families/enemy_moving.h"
#include "presentation/music/rythm.h"

namespace Morvale::Halcyn::Presentation {
class MusicEvent;
}

namespace Morvale::Halcyn::Enemies {

/// A family whose cubes take a new course on each beat of its rhythm, and glide in between.
class EnemyMusic : public EnemyMoving {
public:
    Presentation::Rythm rythm = Presentation::Rythm::EachBeat;

    void Configure(const AssetNode& entry) override;
    void SetActive(bool active) override;

protected:
    /// Runs the action on each beat of the rhythm, for the rest of this life.
    void InitMusicEvent(std::function<void()> action);
    void AbortMusicEvent();

private:
    std::shared_ptr<Presentation::MusicEvent> musicEvent;
};

} // namespace Morvale::Halcyn::Enemies
