#pragma once

#include "engine/audio/audio_clip.h"

#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>

namespace Engine {

/// An open OpenAL device with its context current. At most one exists at a time.
class AudioDevice {
public:
    /// Of what a device mixes: interleaved 16-bit stereo.
    static constexpr int sampleRate = 44100;
    static constexpr int channelCount = 2;

    /// Null when there is no sound card, or when OpenAL cannot do with it all that the game needs: then `failure`
    /// says why. Whatever OpenAL's sound servers complain of on the way is kept from standard error, unless OpenAL's
    /// log was asked for.
    static std::unique_ptr<AudioDevice> OpenSoundCard(std::string& failure);
    /// A device that mixes only when `Mix` asks. Throws, saying why, when the library offers none.
    static std::unique_ptr<AudioDevice> OpenLoopback();

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;

    void Mix(std::span<std::int16_t> samples);
    /// Holds all sound where it is. A device that mixes on demand holds it until it is asked to mix.
    void SetSuspended(bool suspended);
    /// False once a sound card has gone away, as when it is pulled out or its sound server restarts. It does not come
    /// back: another device must be opened.
    bool Connected() const;

    /// Seconds of sound mixed since the device opened. It moves in steps of one update of the mixer, some 20 ms for a
    /// sound card.
    double Clock() const;
    /// How long a sample takes from being mixed to being heard, as the device reports it.
    double Latency() const;

    /// The buffer that holds the whole clip, filled on first use.
    unsigned BufferOf(const AudioClip& clip);
    void Fill(unsigned buffer, const AudioClip& clip, std::span<const std::int16_t> samples);
    /// A new buffer of that many frames of silence, in the clip's format; the caller deletes it.
    unsigned Silence(const AudioClip& clip, std::int64_t frames);

    /// After each call to OpenAL: a call that failed is counted, and logged the first time that it fails so.
    void Check(const char* call);
    /// How many calls to OpenAL failed since the device opened.
    int Failures() const { return failures; }

private:
    static std::unique_ptr<AudioDevice> Open(void* device, const int* attributes, bool onDemand, std::string& failure);
    AudioDevice(void* device, void* context, bool onDemand) : device(device), context(context), onDemand(onDemand) {}

    // Untyped to keep OpenAL out of this header.
    void* device;
    void* context;
    bool onDemand; ///< it mixes only when `Mix` asks
    std::map<const AudioClip*, unsigned> buffers;
    int failures = 0;
    std::set<std::pair<std::string, int>> reported; ///< a call and its error
};

} // namespace Engine
