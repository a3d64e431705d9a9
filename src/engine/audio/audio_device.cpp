#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace Engine {

namespace {

/// While it lives, whatever is written to standard error is lost.
class MutedStandardError {
public:
    MutedStandardError() {
        const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (original >= 0 && sink >= 0)
            dup2(sink, STDERR_FILENO);
        close(sink);
    }
    ~MutedStandardError() {
        dup2(original, STDERR_FILENO);
        close(original);
    }
    MutedStandardError(const MutedStandardError&) = delete;

private:
    int original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSoundCard() {
    // The sound servers' libraries complain of each device that they try in vain, and have no common switch for it.
    // Whoever asks for OpenAL's log still gets it all.
    std::optional<MutedStandardError> muted;
    if (!std::getenv("ALSOFT_LOGLEVEL"))
        muted.emplace();

    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return Open(alcOpenDevice(nullptr), attributes);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    // clang-format off
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
        ALC_FREQUENCY, sampleRate,
        ALC_HRTF_SOFT, ALC_FALSE,
        ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
        0};
    // clang-format on
    auto opened = Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
    if (!opened)
        throw std::runtime_error("OpenAL cannot mix into memory");
    return opened;
}

std::unique_ptr<AudioDevice> AudioDevice::Open(void* handle, const int* attributes) {
    auto* device = static_cast<ALCdevice*>(handle);
    if (!device)
        return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::unique_ptr<AudioDevice>(new AudioDevice(device, context));
}

AudioDevice::~AudioDevice() {
    for (const auto& [clip, buffer] : buffers)
        alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context));
    alcCloseDevice(static_cast<ALCdevice*>(device));
}

void AudioDevice::Mix(std::span<std::int16_t> samples) {
    alcRenderSamplesSOFT(static_cast<ALCdevice*>(device), samples.data(),
                         static_cast<ALCsizei>(samples.size() / channelCount));
}

void AudioDevice::SetSuspended(bool suspended) {
    (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(static_cast<ALCdevice*>(device));
}

double AudioDevice::Clock() const {
    ALCint64SOFT nanoseconds = 0;
    alcGetInteger64vSOFT(static_cast<ALCdevice*>(device), ALC_DEVICE_CLOCK_SOFT, 1, &nanoseconds);
    return static_cast<double>(nanoseconds) * 1e-9;
}

double AudioDevice::Latency() const {
    ALCint64SOFT nanoseconds = 0;
    alcGetInteger64vSOFT(static_cast<ALCdevice*>(device), ALC_DEVICE_LATENCY_SOFT, 1, &nanoseconds);
    return static_cast<double>(nanoseconds) * 1e-9;
}

unsigned AudioDevice::BufferOf(const AudioClip& clip) {
    const auto [entry, isNew] = buffers.try_emplace(&clip);
    if (isNew) {
        alGenBuffers(1, &entry->second);
        Fill(entry->second, clip, clip.ReadFrames(0, clip.FrameCount()));
    }
    return entry->second;
}

void AudioDevice::Fill(unsigned buffer, const AudioClip& clip, std::span<const std::int16_t> samples) {
    alBufferData(buffer, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), clip.SampleRate());
}

unsigned AudioDevice::Silence(const AudioClip& clip, std::int64_t frames) {
    unsigned buffer = 0;
    alGenBuffers(1, &buffer);
    Fill(buffer, clip, std::vector<std::int16_t>(static_cast<std::size_t>(frames * clip.Channels())));
    return buffer;
}

} // namespace Engine
