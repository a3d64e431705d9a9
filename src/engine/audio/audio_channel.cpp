#include "engine/audio/audio_channel.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cmath>

namespace Engine {

namespace {

constexpr double longestResidentClip = 10; // seconds

// A stream reads a second and a half ahead, which outlasts any ordinary stall.
constexpr std::int64_t chunkFrames = 8192;
constexpr std::size_t queuedChunks = 8;

// A sound card reports its place in steps of some 20 ms, so only a wider gap that lasts is drift.
constexpr double toleratedDrift = 0.045;
constexpr int toleratedFramesAstray = 6;

} // namespace

AudioChannel::AudioChannel(AudioDevice& device, const AudioClip& clip, double startSeconds)
    : clip(clip), streamed(clip.Length() > longestResidentClip) {
    alGenSources(1, &source);
    if (!source)
        return;
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    if (!streamed)
        alSourcei(source, AL_BUFFER, static_cast<ALint>(device.BufferOf(clip)));
    Seek(startSeconds);
}

AudioChannel::~AudioChannel() {
    if (!source)
        return;
    alDeleteSources(1, &source);
    for (const Chunk& chunk : queue)
        alDeleteBuffers(1, &chunk.buffer);
}

void AudioChannel::Apply(const Controls& controls) {
    if (!source)
        return;
    alSourcef(source, AL_GAIN, controls.gain);
    alSourcef(source, AL_PITCH, controls.pitch);
    if (streamed)
        Feed(controls.loop);
    else
        alSourcei(source, AL_LOOPING, controls.loop);

    const int state = Property(AL_SOURCE_STATE);
    if (controls.paused && state == AL_PLAYING)
        alSourcePause(source);
    else if (!controls.paused && (state == AL_INITIAL || state == AL_PAUSED))
        alSourcePlay(source);
}

void AudioChannel::Follow(double seconds) {
    if (!source || !streamed || queue.empty())
        return;
    if (Property(AL_SOURCE_STATE) == AL_STOPPED) {
        if (nextFrame < clip.FrameCount()) // it ran dry
            Seek(seconds);
        return;
    }
    const double heard = static_cast<double>(queue.front().firstFrame + Property(AL_SAMPLE_OFFSET)) / clip.SampleRate();
    const bool astray = std::abs(std::remainder(heard - seconds, clip.Length())) > toleratedDrift;
    framesAstray = astray ? framesAstray + 1 : 0;
    if (framesAstray > toleratedFramesAstray)
        Seek(seconds);
}

void AudioChannel::Seek(double seconds) {
    nextFrame = std::llround(seconds * clip.SampleRate());
    framesAstray = 0;
    if (!streamed) {
        alSourcei(source, AL_SAMPLE_OFFSET, static_cast<ALint>(nextFrame));
        return;
    }
    alSourceStop(source);
    DropChunks(static_cast<int>(queue.size()));
    alSourceRewind(source);
}

void AudioChannel::Feed(bool loop) {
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
        Chunk& chunk = queue.emplace_back(Chunk{0, nextFrame});
        alGenBuffers(1, &chunk.buffer);
        AudioDevice::Fill(chunk.buffer, clip, samples);
        alSourceQueueBuffers(source, 1, &chunk.buffer);
        nextFrame += std::ssize(samples) / clip.Channels();
    }
}

void AudioChannel::DropChunks(int count) {
    for (; count > 0; --count) {
        alSourceUnqueueBuffers(source, 1, &queue.front().buffer);
        alDeleteBuffers(1, &queue.front().buffer);
        queue.pop_front();
    }
}

int AudioChannel::Property(int name) const {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

} // namespace Engine
