#include "engine/audio/audio_system.h"

#include "engine/math/scalar.h"
#include "engine/scene/global.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"

#include <thread>

namespace Engine {

namespace {

constexpr float lowestPitch = 0.01f;
// A frame that catches up before a picture stands at least a frame behind the time; allow for some work before it.
constexpr double latestCurrent = 1.5 / Time::framesPerSecond;

float PitchOf(const Voice& voice) {
    return std::max(lowestPitch, voice.source->pitch);
}

float GainOf(const Voice& voice) {
    const AudioSource& source = *voice.source;
    if (source.muteWhileTimeStands && Time::Scale() == 0)
        return 0;
    return Clamp01(source.volume) * voice.volumeScale * AudioMixer::Instance().Gain(source.group);
}

/// False once it is over.
bool Advance(Voice& voice, double seconds) {
    if (!voice.source || !voice.clip)
        return false;
    if (!voice.paused)
        voice.time += seconds * PitchOf(voice);
    if (voice.Loops())
        voice.time = std::fmod(voice.time, voice.clip->Length());
    return voice.time < voice.clip->Length();
}

} // namespace

AudioSystem& AudioSystem::Instance() {
    return Global<AudioSystem>();
}

AudioSystem::AudioSystem() {
    Runtime& runtime = Runtime::Current();
    runtime.AddStep(Phase::Input, [this] { BeginFrame(); });
    runtime.AddStep(Phase::EndOfFrame, [this] { UpdateChannels(); });
    if (runtime.Services().audioOutput != Platform::AudioOutput::SoundCard)
        return;

    device = AudioDevice::OpenSoundCard();
    if (!device) {
        Log::Message("No sound card: the game runs silent.");
        return;
    }
    Calibrate();
    runtime.onPause.Connect(*this, [this](bool paused) {
        device->SetSuspended(paused);
        if (!paused) {
            timeline.Forget();
            Calibrate();
        }
    });
}

std::shared_ptr<Voice> AudioSystem::Add(AudioSource& source, AudioClip& clip) {
    const auto& voice = voices.emplace_back(std::make_shared<Voice>());
    voice->source = source;
    voice->clip = clip;
    voice->startFrame = Time::FrameCount();
    return voice;
}

std::vector<std::string> AudioSystem::Playing() const {
    std::vector<std::string> names;
    for (const auto& voice : voices)
        if (!voice->paused && voice->clip)
            names.push_back(voice->clip->Name());
    return names;
}

void AudioSystem::StartRecording() {
    if (Services().audioOutput != Platform::AudioOutput::OnDemand)
        throw std::logic_error("What a sound card plays cannot be recorded");
    if (!device)
        device = AudioDevice::OpenLoopback();
    // It mixes each frame's time at the start of the next, from the place of the frame before.
    timeline.Fix(Time::Place(), device->Clock());
    recording.emplace();
    UpdateChannels();
}

std::vector<std::int16_t> AudioSystem::FinishRecording() {
    if (!recording)
        return {};
    for (const auto& voice : voices)
        voice->channel.reset();
    endingChannels.clear();
    device.reset();
    timeline.Forget();
    return std::exchange(recording, std::nullopt)->samples;
}

void AudioSystem::BeginFrame() {
    const double seconds = Time::UnscaledDelta();
    if (recording)
        Record(seconds);
    ObserveDevice();

    // A voice begun earlier in this very frame was not there for the time that the frame covers. A short sound that
    // began late may still be heard when its count is over, and is let finish.
    std::erase_if(endingChannels, [](const auto& channel) { return !channel->Sounding(); });
    std::erase_if(voices, [this, seconds](const auto& voice) {
        if (Advance(*voice, voice->startFrame == Time::FrameCount() ? 0 : seconds))
            return false;
        if (voice->channel && voice->source && voice->channel->Sounding())
            endingChannels.push_back(std::move(voice->channel));
        return true;
    });
    for (const auto& voice : voices) {
        if (!voice->channel)
            continue;
        if (const auto stray = voice->channel->Follow(CueOf(*voice))) {
            ++corrections;
            Log::Message("{} was {:.1f} ms {} its clock, and was moved back", voice->clip->Name(),
                         std::abs(*stray) * 1000, *stray > 0 ? "ahead of" : "behind");
        }
    }
}

void AudioSystem::Record(double seconds) {
    recording->seconds += seconds;
    const std::size_t mixed = recording->samples.size();
    const auto frames = static_cast<std::size_t>(std::llround(recording->seconds * AudioDevice::sampleRate));
    recording->samples.resize(frames * AudioDevice::channelCount);
    device->Mix(std::span(recording->samples).subspan(mixed));
}

void AudioSystem::UpdateChannels() {
    if (!device)
        return;
    ObserveDevice();
    // A pitch set now holds from what the device mixes next, which lies that far from the frame's place, until the
    // frames of the next picture set another; the count holds it for the frame that follows. A pitch on the move is
    // handed over as it will stand halfway, less half a frame, or the clip would drift from its count for as long as it
    // moves. Only the last frame before a picture counts, the others being overtaken at once.
    const double now = Time::Realtime();
    constexpr double longestFrameWork = 0.004, longestPicture = 0.1;
    if (now - lastUpdate > longestFrameWork)
        pictureSeconds = std::min(now - lastUpdate, longestPicture);
    lastUpdate = now;
    const double ahead =
        timeline.PlaceOf(device->Clock()) - Time::Place() + (pictureSeconds - 1.0 / Time::framesPerSecond) / 2;
    for (const auto& voice : voices) {
        if (!voice->source || !voice->clip)
            continue;
        if (!voice->channel)
            voice->channel = std::make_unique<AudioChannel>(*device, *voice->clip);
        const float pitch = PitchOf(*voice);
        const double slope = voice->lastPitch > 0 ? (pitch - voice->lastPitch) / Time::UnscaledDelta() : 0;
        voice->lastPitch = pitch;
        const float heardPitch = std::max(lowestPitch, static_cast<float>(pitch + slope * ahead));
        voice->channel->Apply({GainOf(*voice), heardPitch, voice->Loops(), voice->paused}, CueOf(*voice));
    }
}

void AudioSystem::Calibrate() {
    constexpr double patience = 0.1; // seconds; a mixer steps every 20 ms or so
    const double first = device->Clock();
    for (const double start = Time::Realtime(); Time::Realtime() - start < patience;) {
        const double clock = device->Clock();
        timeline.Observe(Time::Realtime(), clock);
        if (clock != first)
            return;
        std::this_thread::yield();
    }
}

void AudioSystem::ObserveDevice() {
    if (device) {
        const double clock = device->Clock();
        timeline.Observe(Time::Realtime(), clock);
    }
}

Cue AudioSystem::CueOf(const Voice& voice) const {
    return {voice.time, timeline.ClockAt(Time::Place()), PitchOf(voice), Time::Place(),
            Time::Realtime() - Time::Place() < latestCurrent};
}

} // namespace Engine
