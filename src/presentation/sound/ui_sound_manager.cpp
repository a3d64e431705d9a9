/*
 * Plays interface sounds through one shared source: a request goes to the manager's instance,
 * which looks up the clip and plays it as a one-shot. Animation events reach it by index.
 */
#include "presentation/sound/ui_sound_manager.h"

#include "engine/audio/audio_source.h"
#include "presentation/sound/ui_sound_blackboard.h"

namespace Morvale::Halcyn::Presentation {

void UI_SoundManager::PlaySound(SoundEventType type) {
    if (!HasInstance())
        return;
    // An empty result covers both a type without an entry and an entry without a clip.
    if (const Ref<AudioClip> clip = Instance().blackboard->Find(type))
        Instance().audioSource->PlayOneShot(clip);
    else
        Log::Error("SoundFX Error : Missing {} data.", ToString(type));
}

void UI_SoundManager::StopSound() {
    if (HasInstance())
        Instance().audioSource->Stop();
}

void AnimationSoundEvent::PlaySound(int index) const {
    if (index >= 0 && index < std::ssize(eventType))
        UI_SoundManager::PlaySound(eventType[static_cast<std::size_t>(index)]);
    else
        Log::Warning("{} has no sound at index {}.", GetObject().name, index);
}

} // namespace Morvale::Halcyn::Presentation
