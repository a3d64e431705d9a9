/*
 * Builds playlists from asset nodes and finds clips by name, where a lookup sees only the clips
 * added to the dictionary by then.
 */
#include "presentation/music/music_data.h"

#include "engine/assets/asset_node.h"

namespace Morvale::Halcyn::Presentation {

MusicBlackboard MusicBlackboard::Read(const AssetNode& node) {
    MusicBlackboard blackboard;
    blackboard.musics = ReadPlaylist(node["musics"]);
    return blackboard;
}

void MusicDictionary::Add(MusicClip& music) {
    if (!myDictionary.emplace(music.name, music).second)
        throw std::invalid_argument("There is already a music with the name : " + music.name);
}

Ref<MusicClip> MusicDictionary::GetMusic(const std::string& name) const {
    if (const auto found = myDictionary.find(name); found != myDictionary.end())
        return found->second;
    if (!name.empty())
        Log::Warning("Can't find music with the name : {}", name);
    return nullptr;
}

// Needs `musicList` filled first. A second run over the same non-empty list throws at its first
// clip, whose name is already taken.
void MusicData::FillMusicDictionary() {
    for (const Ref<MusicClip>& music : musicList)
        musics.Add(*music);
}

} // namespace Morvale::Halcyn::Presentation
