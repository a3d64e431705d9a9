/*
 * Stores volumes as linear values in the global stats and passes them to the mixer in decibels,
 * both when one is set and from the action registered for a stats load.
 */
#include "presentation/sound/audio_singleton.h"

#include "data/all_stats.h"

namespace Morvale::Halcyn::Presentation {

namespace {

void Apply(std::string_view parameter, float volume) {
    AudioMixer::Instance().SetDecibels(parameter, AudioSingleton::ConvertNormalizedToDB(volume));
}

} // namespace

GlobalStats& AudioSingleton::Global() {
    return AllStats::Global();
}

void AudioSingleton::SetMasterVolume(float value) {
    Global().MasterVolume = value;
    Apply("MasterVolume", value);
}

void AudioSingleton::SetMusicVolume(float value) {
    Global().MusicVolume = value;
    Apply("MusicVolume", value);
}

void AudioSingleton::SetSFXVolume(float value) {
    Global().SFXVolume = value;
    Apply("SFXVolume", value);
}

void AudioSingleton::LoadVolumes() {
    Apply("MusicVolume", Global().MusicVolume);
    Apply("SFXVolume", Global().SFXVolume);
}

float AudioSingleton::ConvertNormalizedToDB(float value) {
    // A value of 1 gives 0 dB, 0.5 about -6 dB and 0 minus infinity.
    return 20 * std::log10(value);
}

void AudioSingleton::OnFirstFrame() {
    // The stored volumes reach the mixer through this action, not directly from the first frame.
    AllStats::AddActionOnLoad(*this, LoadVolumes);
}

} // namespace Morvale::Halcyn::Presentation
