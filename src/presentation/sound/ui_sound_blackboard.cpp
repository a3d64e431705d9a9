/*
 * Resolves an interface sound type to a clip. Reading fills the list of entries, the first lookup
 * maps each type to its index there, and a hit lets the entry choose its clip. Changing the list
 * after that calls for another Init, since the map holds plain indices.
 */
#include "presentation/sound/ui_sound_blackboard.h"

#include "engine/assets/asset_node.h"
#include "engine/math/random.h"

namespace Morvale::Halcyn::Presentation {

std::vector<Ref<AudioClip>> ReadSounds(const AssetNode& names) {
    std::vector<Ref<AudioClip>> clips;
    for (const std::string& name : names.As<std::vector<std::string>>())
        clips.emplace_back(AudioClip::Sound(name));
    return clips;
}

UI_SoundData UI_SoundData::Read(const AssetNode& node) {
    UI_SoundData data;
    data.selectedEnum = ReadSoundEventType(node.IsString() ? node : node["type"]);
    if (node.IsString())
        data.clip = AudioClip::Sound(ToString(data.selectedEnum));
    else
        data.clips = ReadSounds(node["clips"]);
    return data;
}

Ref<AudioClip> UI_SoundData::GetRandomClip() {
    if (clips.size() < 2)
        return clips.empty() ? nullptr : clips.front();
    int pick = Random::Range(0, static_cast<int>(clips.size()));
    // At 0 there is no lower neighbour, so a repeat becomes 1, which exists because shorter lists
    // have returned above. With three clips, a repeated 2 becomes 1.
    if (pick == lastRandom)
        pick = pick > 0 ? pick - 1 : 1;
    lastRandom = pick;
    return clips[static_cast<std::size_t>(pick)];
}

UI_SoundBlackboard UI_SoundBlackboard::Read(const AssetNode& node) {
    UI_SoundBlackboard blackboard;
    blackboard.sounds = node.Get<std::vector<UI_SoundData>>("sounds");
    return blackboard;
}

void UI_SoundBlackboard::Init() {
    dico.clear();
    for (std::size_t index = 0; index < sounds.size(); ++index)
        dico[sounds[index].selectedEnum] = index;
}

Ref<AudioClip> UI_SoundBlackboard::Find(SoundEventType type) {
    if (dico.empty())
        Init();
    const auto found = dico.find(type);
    return found == dico.end() ? nullptr : sounds.at(found->second).Clip();
}

} // namespace Morvale::Halcyn::Presentation
