#pragma once

#include "engine/audio/audio_source.h"
#include "framework/events/halcyn_event_type.h"

namespace Morvale::Halcyn::Presentation {

/// Plays one of its clips, drawn at random, when a bus event is raised.
class SoundEvent final : public Component {
public:
    enum class SoundEventType {
        Regular,        ///< an event without payload
        CheckOwnObject, ///< an event that carries this component's object
        AnyObject,      ///< an event that carries an object; several in one frame sound once
    };

    Ref<AudioSource> audioSource;
    HalcynEventType eventType{};
    SoundEventType soundType = SoundEventType::Regular;
    std::vector<Ref<AudioClip>> audioClips;

    void OnWake() override;

private:
    void OnObjectEvent(const Object& subject);
    void PlaySound();

    std::int64_t lastFrame = -1;
};

/// The start, the hum and the end of one bonus.
class BonusSound final : public Component {
public:
    Ref<AudioSource> audioSource;
    BonusType type{};
    bool loopSoundWhenCollected = false;
    Ref<AudioClip> activatedClip;
    Ref<AudioClip> loopClip;
    Ref<AudioClip> expiredClip;

    bool HasLoopSound() const { return static_cast<bool>(loopClip); }

    void OnFirstFrame() override;

private:
    void OnBonusActivated(BonusType bonus);
    void OnBonusExpired(BonusType bonus);
};

/// Sounds when its own object is collected as that type of pickup.
class SoftSound final : public Component {
public:
    BonusType type{};
    Ref<AudioSource> audioSource;
    Ref<AudioClip> collectedClip;

    void OnFirstFrame() override;
};

/// The alarm that grows with the dead zone's danger.
class DeadZoneSound final : public Component {
public:
    Ref<AudioSource> audioSource;

    void OnWake() override;
    void OnFrame() override;
};

} // namespace Morvale::Halcyn::Presentation
