#include "enemies/families/enemy_music.h"

#include "presentation/music/music_events.h"

namespace Morvale::Halcyn::Enemies {

void EnemyMusic::Configure(const AssetNode& entry) {
    EnemyMoving::Configure(entry);
    rythm = Presentation::ReadRythm(entry["rythm"]);
}

void EnemyMusic::SetActive(bool active) {
    AbortMusicEvent();
    EnemyMoving::SetActive(active);
}

void EnemyMusic::InitMusicEvent(std::function<void()> action) {
    // An event that is aborted during an eighth can still be called in it.
    const auto whileLive = [this, action = std::move(action)] {
        if (HasGrid())
            action();
    };
    musicEvent = Presentation::MusicEvents::Add(*this, whileLive, rythm);
}

void EnemyMusic::AbortMusicEvent() {
    if (const auto event = std::exchange(musicEvent, nullptr))
        event->Abort();
}

} // namespace Morvale::Halcyn::Enemies
