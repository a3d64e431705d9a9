#pragma once

#include "framework/prelude.h"
#include "framework/singleton.h"
#include "presentation/sound/sound_event_type.h"

namespace Engine {
class AudioSource;
}

namespace Morvale::Halcyn::Presentation {

class UI_SoundBlackboard;

/// The service that plays the interface's sounds. Without one, both operations do nothing.
class UI_SoundManager final : public Singleton<UI_SoundManager> {
public:
    Ref<UI_SoundBlackboard> blackboard;
    Ref<AudioSource> audioSource;

    /// Over whatever is still sounding.
    static void PlaySound(SoundEventType type);
    static void StopSound();
};

/// For a widget's event to call.
class UI_SoundPlay final : public Component {
public:
    SoundEventType eventType{};

    void PlaySFX() const { UI_SoundManager::PlaySound(eventType); }
};

/// For an animation's events to call, each with the index of its sound.
class AnimationSoundEvent final : public Component {
public:
    std::vector<SoundEventType> eventType;

    /// An index outside the list is logged.
    void PlaySound(int index) const;
};

} // namespace Morvale::Halcyn::Presentation
