#pragma once

#include "presentation/music/music_clip.h"

namespace Morvale::Halcyn::Presentation {

/// A scene's music: shuffles a playlist once, then plays it round and round.
class MusicLauncher : public Component {
public:
    std::vector<Ref<MusicClip>> musicsToPlay; ///< left empty, the current difficulty's playlist is used
    float predelay = 0;                       ///< wall-clock seconds before the first clip
    bool forceRestartOnAwake = false;

    const std::vector<Ref<MusicClip>>& MusicsToPlay() const;
    /// The name of the clip started last, or "none" for an empty playlist.
    std::string CurrentlyPlaying() const;

    /// The next clip. The index moves on first, so the shuffled order is heard from its second clip.
    virtual void Play();

    void OnFirstFrame() override;

private:
    std::vector<Ref<MusicClip>> musicsPlaying;
    std::size_t indexPlaying = 0;
};

/// Repeats one clip until the run starts, and follows the playlist from then on.
class GameMusicLauncher final : public MusicLauncher {
public:
    Ref<MusicClip> playOnAwake;

    void StartGame();
    void Play() override;

    void OnFirstFrame() override;

private:
    bool gameStarted = false;
};

} // namespace Morvale::Halcyn::Presentation
