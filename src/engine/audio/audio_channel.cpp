#include "engine/audio/audio_channel.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr double longestResidentClip = 10; // seconds

// A stream reads a second and a half ahead, which outlasts any ordinary stall.
constexpr std::int64_t chunkFrames = 8192;
constexpr std::size_t queuedChunks = 8;

// The device's clock and the source's place are read together, so a stream in step reads within a millisecond of
// its cue. A small gap, as a pitch on the move leaves, is closed by playing a little faster or slower, by 0.3% at most
// (5 cents, which no one hears, and 1.5 ms over a beat); a wide one that lasts is closed by a jump. It must last half
// a second, in which a clip that a stall put out of step as its scene was leaving has mostly ended.
constexpr double unheededStray = 0.0015;
constexpr double strayPerSecondOfTrim = 1;
constexpr double mostTrim = 0.003;
constexpr double toleratedStray = 0.01;
constexpr double strayPatience = 0.5;
// A stream waits this long at most for a frame that runs at its own time, on a machine too slow to give it one.
constexpr double longestWait = 0.5;
// Between reading the device's clock and starting the source, the mixer may have taken a step.
constexpr double startTolerance = 0.001;

} // namespace

AudioChannel::AudioChannel(AudioDevice& device, const AudioClip& clip)
    : device(device), clip(clip), streamed(clip.Length() > longestResidentClip) {
    alGenSources(1, &source);
    if (source)
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

AudioChannel::~AudioChannel() {
    if (!source)
        return;
    alDeleteSources(1, &source);
    for (const Chunk& chunk : queue)
        if (chunk.owned)
            alDeleteBuffers(1, &chunk.buffer);
}

void AudioChannel::Apply(const Controls& controls, const Cue& cue) {
    if (!source)
        return;
    alSourcef(source, AL_GAIN, controls.gain);
    alSourcef(source, AL_PITCH, controls.pitch * static_cast<float>(1 + trim));
    const int state = Property(AL_SOURCE_STATE);
    if (controls.loop != loop) {
        loop = controls.loop;
        // A clip in memory that begins to loop with its lead-in still queued would repeat the silence too.
        if (!streamed && state == AL_PLAYING && queue.front().owned)
            Start(cue);
        else if (!streamed)
            alSourcei(source, AL_LOOPING, loop);
    }

    const bool due = !controls.paused && (state == AL_INITIAL || state == AL_PAUSED);
    if (due && streamed && !cue.current && !waitingSince)
        waitingSince = cue.place;
    if (controls.paused && state == AL_PLAYING)
        alSourcePause(source);
    else if (due && (!streamed || cue.current || cue.place - *waitingSince > longestWait))
        Start(cue);
    else if (streamed)
        Feed();
}

std::optional<double> AudioChannel::Follow(const Cue& cue) {
    if (!source || !streamed || queue.empty())
        return std::nullopt;
    const int state = Property(AL_SOURCE_STATE);
    if (state == AL_STOPPED && (loop || nextFrame < clip.FrameCount())) { // it ran dry
        const double heard = static_cast<double>(nextFrame) / clip.SampleRate();
        Start(cue);
        return heard - cue.At(device.Clock());
    }
    if (state != AL_PLAYING)
        return std::nullopt;
    const auto [heard, clock] = Heard();
    const double stray = std::remainder(heard - cue.At(clock), clip.Length());
    trim = std::abs(stray) <= unheededStray ? 0 : std::clamp(-stray * strayPerSecondOfTrim, -mostTrim, mostTrim);
    if (std::abs(stray) <= toleratedStray) {
        straySince.reset();
        return std::nullopt;
    }
    if (!straySince)
        straySince = cue.place;
    if (cue.place - *straySince < strayPatience)
        return std::nullopt;
    Start(cue);
    return stray;
}

void AudioChannel::Start(const Cue& cue) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        const double clock = device.Clock();
        if (!Place(cue, clock))
            return;
        alSourcePlay(source);
        const auto [heard, heardClock] = Heard();
        // Until the mixer takes its next step, the first sample waits at the clock read above.
        const bool mixerStill = std::abs(heardClock - clock) < 1e-6;
        if (mixerStill || std::abs(std::remainder(heard - cue.At(heardClock), clip.Length())) <= startTolerance)
            break;
    }
    straySince.reset();
    waitingSince.reset();
    trim = 0;
}

bool AudioChannel::Place(const Cue& cue, double clock) {
    alSourceStop(source);
    DropChunks(static_cast<int>(queue.size()));
    alSourceRewind(source);
    alSourcei(source, AL_BUFFER, 0);

    double seconds = cue.At(clock);
    // A short sound whose frame was computed late starts from its beginning all the same, most of a click being in its
    // first few milliseconds; one whose frame stands ahead of the mixer waits for it.
    if (!streamed && !loop)
        seconds = std::min(seconds, cue.seconds);
    if (loop)
        seconds -= std::floor(seconds / clip.Length()) * clip.Length();
    else if (seconds >= clip.Length())
        return false; // over before it could be heard
    const std::int64_t frame = std::min<std::int64_t>(std::llround(seconds * clip.SampleRate()), clip.FrameCount() - 1);
    if (frame < 0)
        Queue({AudioDevice::Silence(clip, -frame), frame, true});

    alSourcei(source, AL_LOOPING, !streamed && loop);
    if (streamed) {
        nextFrame = std::max<std::int64_t>(frame, 0);
        Feed();
    } else {
        Queue({device.BufferOf(clip), 0, false});
        if (frame > 0)
            alSourcei(source, AL_SAMPLE_OFFSET, static_cast<ALint>(frame));
    }
    return true;
}

void AudioChannel::Feed() {
    // A stream that stopped since `Follow` keeps its chunks, so that the next `Follow` sees that it ran dry.
    if (Property(AL_SOURCE_STATE) == AL_STOPPED)
        return;
    DropChunks(Property(AL_BUFFERS_PROCESSED));
    while (queue.size() < queuedChunks) {
        if (loop && nextFrame >= clip.FrameCount())
            nextFrame = 0;
        const auto samples = clip.ReadFrames(nextFrame, chunkFrames);
        if (samples.empty())
            return;
        unsigned buffer = 0;
        alGenBuffers(1, &buffer);
        AudioDevice::Fill(buffer, clip, samples);
        Queue({buffer, nextFrame, true});
        nextFrame += std::ssize(samples) / clip.Channels();
    }
}

void AudioChannel::Queue(Chunk chunk) {
    alSourceQueueBuffers(source, 1, &chunk.buffer);
    queue.push_back(chunk);
}

void AudioChannel::DropChunks(int count) {
    for (; count > 0 && !queue.empty(); --count) {
        alSourceUnqueueBuffers(source, 1, &queue.front().buffer);
        if (queue.front().owned)
            alDeleteBuffers(1, &queue.front().buffer);
        queue.pop_front();
    }
}

std::pair<double, double> AudioChannel::Heard() const {
    // The offset counts from the first buffer still queued, played or not.
    double reading[2] = {0, 0};
    alGetSourcedvSOFT(source, AL_SEC_OFFSET_CLOCK_SOFT, reading);
    const double first = queue.empty() ? 0 : static_cast<double>(queue.front().firstFrame) / clip.SampleRate();
    return {first + reading[0], reading[1]};
}

bool AudioChannel::Sounding() const {
    return source && Property(AL_SOURCE_STATE) == AL_PLAYING;
}

int AudioChannel::Property(int name) const {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

} // namespace Engine
