/*
 * Reads music descriptions and playlists from assets, and loads the audio that belongs to each
 * piece.
 */
#include "presentation/music/music_clip.h"

#include "engine/assets/assets.h"

namespace Morvale::Halcyn::Presentation {

MusicClip& MusicClip::Load(const std::string& name) {
    return Assets::Load<MusicClip>("music/" + name + ".json");
}

MusicClip MusicClip::Read(const AssetNode& node) {
    using enum TimeSignature;
    MusicClip music;
    music.name = node.Get<std::string>("name");
    // The audio follows the name inside the description, not the name passed to Load: if "a.json"
    // holds the name "b", the sound comes from "b.wav".
    music.clip = AudioClip::Load("music/" + music.name + ".wav");
    music.signature = node["signature"].OneOf<TimeSignature>({{"2/4", _2_4},
                                                              {"3/4", _3_4},
                                                              {"4/4", _4_4},
                                                              {"5/4", _5_4},
                                                              {"6/4", _6_4},
                                                              {"7/4", _7_4},
                                                              {"6/8", _6_8},
                                                              {"9/8", _9_8},
                                                              {"12/8", _12_8}});
    // A tempo has to be above zero, while the three counts below are read as plain whole numbers.
    music.bpm = node["bpm"].Positive();
    music.anacrusis = node.Get<int>("anacrusis");
    music.introLength = node.Get<int>("introLength");
    music.totalLength = node.Get<int>("totalLength");
    return music;
}

std::vector<Ref<MusicClip>> ReadPlaylist(const AssetNode& names) {
    std::vector<Ref<MusicClip>> playlist;
    // Order and repeats are kept, so a name listed twice takes two places, and an empty list gives
    // an empty playlist.
    for (const std::string& name : names.As<std::vector<std::string>>())
        playlist.emplace_back(MusicClip::Load(name));
    return playlist;
}

} // namespace Morvale::Halcyn::Presentation
