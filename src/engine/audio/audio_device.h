#pragma once

#include "engine/audio/audio_clip.h"

#include <map>
#include <memory>
#include <span>

namespace Engine {

/// An open OpenAL device with its context current. At most one exists at a time.
class AudioDevice {
public:
    /// Of what a device mixes: interleaved 16-bit stereo.
    static constexpr int sampleRate = 44100;
    static constexpr int channelCount = 2;

    /// Null when there is no sound card.
    static std::unique_ptr<AudioDevice> OpenSoundCard();
    /// A device that mixes only when `Mix` asks. Throws when the library offers none.
    static std::unique_ptr<AudioDevice> OpenLoopback();

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;

    void Mix(std::span<std::int16_t> samples);
    /// Holds all sound where it is.
    void SetSuspended(bool suspended);

    /// Seconds of sound mixed since the device opened. It moves in steps of one update of the mixer, some 20 ms for a
    /// sound card.
    double Clock() const;
    /// How long a sample takes from being mixed to being heard, as the device reports it.
    double Latency() const;

    /// The buffer that holds the whole clip, filled on first use.
    unsigned BufferOf(const AudioClip& clip);
    static void Fill(unsigned buffer, const AudioClip& clip, std::span<const std::int16_t> samples);
    /// A new buffer of that many frames of silence, in the clip's format; the caller deletes it.
    static unsigned Silence(const AudioClip& clip, std::int64_t frames);

private:
    static std::unique_ptr<AudioDevice> Open(void* device, const int* attributes);
    AudioDevice(void* device, void* context) : device(device), context(context) {}

    // Untyped to keep OpenAL out of this header.
    void* device;
    void* context;
    std::map<const AudioClip*, unsigned> buffers;
};

} // namespace Engine
