/*
 * Turns bus events into sound. Each component subscribes in its wake or first-frame hook, and its
 * handlers then drive an audio source that must have been assigned by then. SoundEvent picks its
 * handler by the payload its event carries, while the bonus and pickup sounds filter what they
 * receive. The dead zone's source follows the run's events, and its volume is rewritten each
 * frame.
 */
#include "presentation/sound/event_sounds.h"

#include "data/all_stats.h"
#include "engine/math/random.h"
#include "framework/events/halcyn_object_extensions.h"

namespace Morvale::Halcyn::Presentation {

void SoundEvent::OnWake() {
    if (!audioSource)
        Log::Warning("{} has no audio source.", GetObject().name);
    else if (soundType == SoundEventType::Regular)
        Subscribe(*this, EventKey<>{eventType}, &SoundEvent::PlaySound);
    else
        Subscribe(*this, EventKey<Object&>{eventType}, &SoundEvent::OnObjectEvent);
}

void SoundEvent::OnObjectEvent(const Object& subject) {
    // Objects are compared by address, so only this very object matches. In the other mode the
    // frame that PlaySound stored blocks repeats: after a sound in frame 120, a second event in
    // 120 is dropped and one in 121 plays.
    if (soundType == SoundEventType::CheckOwnObject ? &subject == &GetObject() : lastFrame != Time::FrameCount())
        PlaySound();
}

void SoundEvent::PlaySound() {
    if (audioClips.empty())
        return;
    lastFrame = Time::FrameCount();
    // Relies on the upper bound being left out: three clips give 0, 1 or 2.
    const int pick = Random::Range(0, static_cast<int>(audioClips.size()));
    audioSource->PlayOneShot(audioClips[static_cast<std::size_t>(pick)]);
}

void BonusSound::OnFirstFrame() {
    if (HasLoopSound())
        audioSource->clip = loopClip;
    Subscribe(*this, Event::OnBonusActivated, &BonusSound::OnBonusActivated);
    Subscribe(*this, Event::OnBonusExpired, &BonusSound::OnBonusExpired);
}

void BonusSound::OnBonusActivated(BonusType bonus) {
    if (bonus != type)
        return;
    audioSource->PlayOneShot(activatedClip);
    if (loopSoundWhenCollected && HasLoopSound())
        audioSource->Play();
}

void BonusSound::OnBonusExpired(BonusType bonus) {
    if (bonus != type)
        return;
    // First, because stopping a source also cuts off its one-shots.
    if (loopSoundWhenCollected && HasLoopSound())
        audioSource->Stop();
    audioSource->PlayOneShot(expiredClip);
}

void SoftSound::OnFirstFrame() {
    Subscribe(*this, Event::OnSoftCollected, [this](BonusType collected, const Object& pickup) {
        if (&pickup == &GetObject() && collected == type)
            audioSource->PlayOneShot(collectedClip);
    });
}

void DeadZoneSound::OnWake() {
    Subscribe(*this, Event::OnRunEnd, [this] { audioSource->Stop(); });
    Subscribe(*this, Event::OnDeath, [this] { audioSource->Stop(); });
    Subscribe(*this, Event::OnRevive, [this] { audioSource->Play(); });
}

void DeadZoneSound::OnFrame() {
    audioSource->volume = AllStats::Temporary().DeadZoneFeedbackRate;
}

} // namespace Morvale::Halcyn::Presentation
