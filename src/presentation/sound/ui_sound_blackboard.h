#pragma once

#include "engine/audio/audio_clip.h"
#include "framework/prelude.h"
#include "presentation/sound/sound_event_type.h"

#include <map>

namespace Morvale::Halcyn::Presentation {

/// From an asset's list of sound names.
std::vector<Ref<AudioClip>> ReadSounds(const AssetNode& names);

class UI_SoundData {
public:
    SoundEventType selectedEnum{};
    Ref<AudioClip> clip;
    std::vector<Ref<AudioClip>> clips; ///< alternatives that replace `clip`

    /// `{"type": ..., "clips": [...]}`, or just the type's name for the one sound that is named after it.
    static UI_SoundData Read(const AssetNode& node);

    Ref<AudioClip> Clip() { return clips.empty() ? clip : GetRandomClip(); }
    /// Never the same twice in a row, given a choice: a repeat becomes its lower neighbour.
    Ref<AudioClip> GetRandomClip();

private:
    int lastRandom = 0;
};

class UI_SoundBlackboard : public Tracked {
public:
    std::vector<UI_SoundData> sounds; ///< of two for one type, the later counts

    static UI_SoundBlackboard Read(const AssetNode& node);

    void Init();
    /// Empty for a type without a sound.
    Ref<AudioClip> Find(SoundEventType type);

private:
    std::map<SoundEventType, std::size_t> dico; ///< indices into `sounds`
};

} // namespace Morvale::Halcyn::Presentation
