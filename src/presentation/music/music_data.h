#pragma once

#include "data/difficulty/difficulty_data.h"
#include "presentation/music/music_clip.h"

#include <map>

namespace Morvale::Halcyn::Presentation {

/// The run's playlist on one difficulty.
struct MusicBlackboard : DifficultyData {
    std::vector<Ref<MusicClip>> musics;

    static MusicBlackboard Read(const AssetNode& node);
};

class MusicDictionary {
public:
    /// Throws `std::invalid_argument` for a second clip of one name.
    void Add(MusicClip& music);
    /// Empty for an unknown name, with a warning unless the name is empty.
    Ref<MusicClip> GetMusic(const std::string& name) const;
    Ref<MusicClip> operator[](const std::string& name) const { return GetMusic(name); }

private:
    std::map<std::string, Ref<MusicClip>> myDictionary;
};

/// A catalogue of clips by name.
class MusicData {
public:
    std::vector<Ref<MusicClip>> musicList;
    MusicDictionary musics;

    void FillMusicDictionary();
    void SetCurrentMusic(const std::string& name) { currentMusic = musics[name]; }
    const Ref<MusicClip>& GetCurrentMusic() const { return currentMusic; }

private:
    Ref<MusicClip> currentMusic;
};

} // namespace Morvale::Halcyn::Presentation
