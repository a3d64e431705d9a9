/*
 * Opens an OpenAL device, on a sound card or mixing into memory, and wraps the calls that the
 * channels and the audio system make on it. Both ways of opening end in `Open`, which makes the
 * context current and turns down a device that lacks a needed extension. The buffer calls act on
 * whichever context is current, hence the limit of one device at a time. Buffers of whole clips
 * are kept by clip until the device closes.
 */
#include "engine/audio/audio_device.h"

#include "platform/log.h"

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
    // `original` is already set here, as members are initialised before the body runs. Unless both
    // descriptors are there, standard error stays as it is. After `dup2`, descriptor 2 holds the
    // sink open by itself, so `sink` can be closed.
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

// What the game asks of OpenAL beyond its core: the device's clock and the source's offset read with it keep the
// sound on the game's clock; the game pauses the device with the application; music and sounds are stereo mixes that
// go to the speakers as they are; a sound card that goes away must be noticed.
constexpr const char* deviceExtensions[] = {"ALC_SOFT_device_clock", "ALC_SOFT_pause_device", "ALC_EXT_disconnect"};
constexpr const char* contextExtensions[] = {"AL_SOFT_source_latency", "AL_SOFT_direct_channels"};

/// The first extension of those that OpenAL lacks, if any.
std::optional<std::string> Missing(ALCdevice* device) {
    for (const char* name : deviceExtensions)
        if (!alcIsExtensionPresent(device, name))
            return name;
    // This asks the current context, so the context must be made current before this function is
    // called.
    for (const char* name : contextExtensions)
        if (!alIsExtensionPresent(name))
            return name;
    return std::nullopt;
}

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSoundCard(std::string& failure) {
    // The sound servers' libraries complain of each device that they try in vain, and have no common switch for it.
    // Whoever asks for OpenAL's log still gets it all.
    std::optional<MutedStandardError> muted;
    if (!std::getenv("ALSOFT_LOGLEVEL"))
        muted.emplace();

    // Pairs of a name and a value, ended by 0. HRTF would process the stereo mixes for headphones;
    // the limiter holds the sum of many loud voices below clipping.
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        failure = "OpenAL found none";
        return nullptr;
    }
    // `muted` lives until this call has returned, so the making of the context is silenced too.
    return Open(device, attributes, false, failure);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback"))
        throw std::runtime_error("OpenAL cannot mix into memory: it lacks ALC_SOFT_loopback");
    // clang-format off
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
        ALC_FREQUENCY, sampleRate,
        ALC_HRTF_SOFT, ALC_FALSE,
        ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
        0};
    // clang-format on
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    // This text stands when no device opens at all; `Open` replaces it when a later step fails.
    std::string failure = "it offers no device that mixes into memory";
    auto opened = device ? Open(device, attributes, true, failure) : nullptr;
    if (!opened)
        throw std::runtime_error("OpenAL cannot mix into memory: " + failure);
    return opened;
}

// Takes over the handle: it is closed here on failure, and by the destructor of the returned
// device otherwise. Undoing goes backwards: the context stops being current, is destroyed, and
// only then is its device closed.
std::unique_ptr<AudioDevice> AudioDevice::Open(void* handle, const int* attributes, bool onDemand,
                                               std::string& failure) {
    auto* device = static_cast<ALCdevice*>(handle);
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        failure = "its context cannot be made";
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    if (const auto missing = Missing(device)) {
        failure = "OpenAL lacks " + *missing;
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    alGetError(); // what went before is not this device's
    // The constructor is private, out of reach of `std::make_unique`.
    return std::unique_ptr<AudioDevice>(new AudioDevice(device, context, onDemand));
}

// The buffers go first, while their context is still current. OpenAL refuses to delete a buffer
// that is attached to a source, so every channel must be gone before its device.
AudioDevice::~AudioDevice() {
    for (const auto& [clip, buffer] : buffers)
        alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context));
    alcCloseDevice(static_cast<ALCdevice*>(device));
}

// For a loopback device only. OpenAL counts in frames, not samples: 1470 samples are 735 stereo
// frames, a sixtieth of a second. The device's clock moves on by as much.
void AudioDevice::Mix(std::span<std::int16_t> samples) {
    alcRenderSamplesSOFT(static_cast<ALCdevice*>(device), samples.data(),
                         static_cast<ALCsizei>(samples.size() / channelCount));
    Check("alcRenderSamplesSOFT");
}

void AudioDevice::SetSuspended(bool suspended) {
    if (onDemand)
        return;
    (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(static_cast<ALCdevice*>(device));
    Check(suspended ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT");
}

bool AudioDevice::Connected() const {
    // Set beforehand, so that a query that writes nothing counts as still connected.
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(static_cast<ALCdevice*>(device), ALC_CONNECTED, 1, &connected);
    return connected == ALC_TRUE;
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
    // The key is the clip's address, so a clip has to stay where it is for as long as the device
    // may be asked for it.
    const auto [entry, isNew] = buffers.try_emplace(&clip);
    if (isNew) {
        alGenBuffers(1, &entry->second);
        Check("alGenBuffers");
        Fill(entry->second, clip, clip.ReadFrames(0, clip.FrameCount()));
    }
    return entry->second;
}

// OpenAL copies the samples, so the caller may drop them at once. The size is in bytes: 100 stereo
// frames are 400.
void AudioDevice::Fill(unsigned buffer, const AudioClip& clip, std::span<const std::int16_t> samples) {
    alBufferData(buffer, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), clip.SampleRate());
    Check("alBufferData");
}

// Buffers queued on one source must share a format, so the silence takes the clip's channels and
// sample rate. The vector's samples start at zero, which is silence.
unsigned AudioDevice::Silence(const AudioClip& clip, std::int64_t frames) {
    unsigned buffer = 0;
    alGenBuffers(1, &buffer);
    Check("alGenBuffers");
    Fill(buffer, clip, std::vector<std::int16_t>(static_cast<std::size_t>(frames * clip.Channels())));
    return buffer;
}

// OpenAL holds an error until it is read, so a call left unchecked would have its failure blamed
// on the next one checked. The context and the device each keep an error of their own, and both
// are read. Three failures of one call with the same error add 3 to the count and one line to the
// log.
void AudioDevice::Check(const char* call) {
    const auto report = [&](int error, const char* what) {
        ++failures;
        if (reported.emplace(call, error).second)
            Platform::Log::Error("OpenAL: {} failed: {} (0x{:04x}); a further failure of it goes unreported", call,
                                 what, error);
    };
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
        const ALchar* text = alGetString(error);
        report(error, text ? text : "unknown error");
    }
    if (const ALCenum error = alcGetError(static_cast<ALCdevice*>(device)); error != ALC_NO_ERROR) {
        const ALCchar* text = alcGetString(static_cast<ALCdevice*>(device), error);
        report(error, text ? text : "unknown error");
    }
}

} // namespace Engine
