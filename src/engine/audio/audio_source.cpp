/*
 * Starts, pauses and ends voices, which the audio system owns and moves on. A source holds only
 * weak handles, so a voice that the system drops at its end expires here by itself.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"

#include <algorithm>

namespace Engine {

void AudioSource::Play() {
    const auto current = clipVoice.lock();
    // Resumes only a paused voice of the same clip, and the paused one-shots with it; otherwise
    // the clip starts over.
    if (current && current->paused && current->clip == clip) {
        UnPause();
        return;
    }
    // Only the clip's own voice goes; one-shots play on.
    if (current)
        AudioSystem::Instance().Remove(current);
    if (!clip)
        return;
    const auto voice = StartVoice(*clip);
    voice->mayLoop = true;
    clipVoice = voice;
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& shot, float volumeScale) {
    if (shot)
        StartVoice(*shot)->volumeScale = volumeScale;
}

void AudioSource::Stop() {
    for (const auto& handle : voices)
        if (const auto voice = handle.lock())
            AudioSystem::Instance().Remove(voice);
    voices.clear();
}

void AudioSource::Pause() {
    SetPaused(true);
}

void AudioSource::UnPause() {
    SetPaused(false);
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(voices, [](const auto& handle) {
        const auto voice = handle.lock();
        return voice && !voice->paused;
    });
}

float AudioSource::PlaybackTime() const {
    const auto voice = clipVoice.lock();
    // While a voice is held back at -0.02 s this gives 0, and `ClipTime` gives -0.02.
    return voice ? static_cast<float>(std::max(voice->time, 0.0)) : 0;
}

std::optional<double> AudioSource::ClipTime() const {
    const auto voice = clipVoice.lock();
    return voice ? std::optional(voice->time) : std::nullopt;
}

void AudioSource::OnActivate() {
    // The device opens with the first source, while the game loads, rather than with the first sound.
    AudioSystem::Instance();
    if (playOnActivate)
        Play();
}

std::shared_ptr<Voice> AudioSource::StartVoice(AudioClip& sound) {
    // Without this the list would grow with every one-shot.
    std::erase_if(voices, [](const auto& handle) { return handle.expired(); });
    auto voice = AudioSystem::Instance().Add(*this, sound);
    voices.push_back(voice);
    return voice;
}

void AudioSource::SetPaused(bool paused) {
    for (const auto& handle : voices)
        if (const auto voice = handle.lock())
            voice->paused = paused;
}

} // namespace Engine
