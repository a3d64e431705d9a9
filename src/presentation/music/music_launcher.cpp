/*
 * Feeds the music clock with one clip after another. The first frame shuffles the playlist,
 * subscribes `Play` to the end of a clip and schedules its first call after the delay; from then
 * on each ended clip brings in the next. The derived launcher overrides `Play` to hold the
 * playlist back until the game starts.
 */
#include "presentation/music/music_launcher.h"

#include "data/difficulty/difficulty.h"
#include "engine/math/random.h"
#include "framework/events/halcyn_object_extensions.h"
#include "presentation/music/music_data.h"
#include "presentation/music/music_player.h"

namespace Morvale::Halcyn::Presentation {

const std::vector<Ref<MusicClip>>& MusicLauncher::MusicsToPlay() const {
    return musicsToPlay.empty() ? Difficulty::GetData<MusicBlackboard>().musics : musicsToPlay;
}

std::string MusicLauncher::CurrentlyPlaying() const {
    return musicsPlaying.empty() ? "none" : musicsPlaying[indexPlaying]->name;
}

void MusicLauncher::Play() {
    if (musicsPlaying.empty())
        return;
    indexPlaying = (indexPlaying + 1) % musicsPlaying.size();
    MusicPlayer::Play(musicsPlaying[indexPlaying], forceRestartOnAwake);
}

void MusicLauncher::OnFirstFrame() {
    // Sorting by a random key gives the shuffle. A multimap keeps clips that draw equal keys,
    // where a map would drop one.
    std::multimap<float, Ref<MusicClip>> byRandomKey;
    for (const Ref<MusicClip>& music : MusicsToPlay())
        byRandomKey.emplace(Random::Value(), music);
    for (const auto& [key, music] : byRandomKey)
        musicsPlaying.push_back(music);

    // `Play` is virtual, so both calls reach the override in a derived launcher.
    Subscribe(*this, Event::OnMusicEnded, &MusicLauncher::Play);
    TimeEvent(*this, &MusicLauncher::Play, predelay);
}

void GameMusicLauncher::StartGame() {
    gameStarted = true;
    Play();
}

void GameMusicLauncher::Play() {
    if (gameStarted)
        MusicLauncher::Play();
    else
        MusicPlayer::Play(playOnAwake, false);
}

void GameMusicLauncher::OnFirstFrame() {
    MusicLauncher::OnFirstFrame();
    Subscribe(*this, Event::OnGameStarted, &GameMusicLauncher::StartGame);
}

} // namespace Morvale::Halcyn::Presentation
