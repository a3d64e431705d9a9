#pragma once

#include "engine/audio/audio_channel.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/device_timeline.h"
#include "engine/scene/time.h"

#include <optional>

namespace Engine {

/// One clip under way. The game counts its time, and a device, when there is one, follows.
struct Voice {
    Ref<AudioSource> source;
    Ref<AudioClip> clip;
    float volumeScale = 1;
    bool mayLoop = false; ///< false for a one-shot
    bool paused = false;
    double time = 0; ///< seconds into the clip
    std::int64_t startFrame = 0;
    float lastPitch = 0; ///< handed to the device in the frame before; 0 before the first
    std::unique_ptr<AudioChannel> channel;

    bool Loops() const { return mayLoop && source->loop; }
};

/// Moves the voices on at the start of each frame and hands their settings to the device at its end. Without a sound
/// card no device is open, and no sample is read, except during a recording. A voice's time belongs to the frame's
/// place on the real time line, not to the moment at which the frame is computed; the device is told where each clip
/// must be by the moment it mixes it, so that what is heard keeps step with the frames at any picture rate.
class AudioSystem final : public Tracked {
public:
    static AudioSystem& Instance();
    AudioSystem();

    /// The system owns the voice until it ends or is removed.
    std::shared_ptr<Voice> Add(AudioSource& source, AudioClip& clip);
    void Remove(const std::shared_ptr<Voice>& voice) { std::erase(voices, voice); }

    /// The names of the clips under way, oldest first.
    std::vector<std::string> Playing() const;

    /// Keeps what is heard from now on, frame by frame. Throws when the output is the sound card.
    void StartRecording();
    /// Interleaved stereo at `AudioDevice::sampleRate`.
    std::vector<std::int16_t> FinishRecording();

    /// The open device, if any.
    const AudioDevice* Device() const { return device.get(); }
    /// How often a stream strayed and was moved back into place since start-up.
    int Corrections() const { return corrections; }

private:
    struct Recording {
        std::vector<std::int16_t> samples;
        double seconds = 0;
    };

    void BeginFrame();
    void Record(double seconds);
    void UpdateChannels();
    /// Reads the device's clock until its mixer takes a step, when the clock lags the time the least.
    void Calibrate();
    void ObserveDevice();
    Cue CueOf(const Voice& voice) const;

    std::unique_ptr<AudioDevice> device; ///< before the voices, whose channels need it to the end
    std::vector<std::shared_ptr<Voice>> voices;
    std::vector<std::unique_ptr<AudioChannel>> endingChannels; ///< of voices over before they were all heard
    std::optional<Recording> recording;
    DeviceTimeline timeline;
    double lastUpdate = 0;                               ///< of the channels, on the game's clock
    double pictureSeconds = 1.0 / Time::framesPerSecond; ///< between the last two pictures' frames
    int corrections = 0;
};

} // namespace Engine
