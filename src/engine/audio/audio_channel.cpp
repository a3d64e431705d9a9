#include "engine/audio/audio_channel.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

namespace {

constexpr double longestResidentClip = 10; // seconds

// A stream reads a second and a half ahead, which outlasts any ordinary stall.
constexpr std::int64_t chunkFrames = 8192;
constexpr std::size_t queuedChunks = 8;

// The device's clock and the source's place are read together, so a stream in step reads within a millisecond of
// its cue. A small gap, as a device whose rate is still being learnt leaves, is closed by playing a little faster or
// slower, by 0.3% at most (5 cents, which no one hears, and 1.5 ms over a beat); a wide one that lasts is closed by a
// jump. It must last half a second, in which a clip that a stall put out of step as its scene was leaving has mostly
// ended.
constexpr double unheededStray = 0.0015;
constexpr double strayPerSecondOfTrim = 1;
constexpr double mostTrim = 0.003;
constexpr double toleratedStray = 0.01;
constexpr double strayPatience = 0.5;
// A stream waits this long at most for a frame that runs at its own time, on a machine too slow to give it one.
constexpr double longestWait = 0.5;
// Starts made again after a join that the mixer overtook, before the count is put back instead.
constexpr int mostJoins = 3;

} // namespace

AudioChannel::AudioChannel(AudioDevice& device, const AudioClip& clip, Entry entry)
    : device(device), clip(clip), streamed(clip.Length() > longestResidentClip), entry(entry) {
    alGenSources(1, &source);
    Check("alGenSources");
    if (!source)
        return; // every source is in use, and this clip stays silent
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    Check("alSourcei(AL_DIRECT_CHANNELS_SOFT)");
}

AudioChannel::~AudioChannel() {
    if (!source)
        return;
    // Deleting the source lets go of its queue, so that the buffers can go too.
    alDeleteSources(1, &source);
    Check("alDeleteSources");
    for (const Chunk& chunk : queue)
        if (chunk.owned) {
            alDeleteBuffers(1, &chunk.buffer);
            Check("alDeleteBuffers");
        }
}

std::optional<double> AudioChannel::Apply(const Controls& controls, const Cue& cue) {
    if (!source)
        return std::nullopt;
    alSourcef(source, AL_GAIN, controls.gain);
    Check("alSourcef(AL_GAIN)");
    alSourcef(source, AL_PITCH, controls.pitch * static_cast<float>(1 + trim));
    Check("alSourcef(AL_PITCH)");
    const int state = Property(AL_SOURCE_STATE);
    std::optional<double> late;
    if (controls.loop != loop) {
        loop = controls.loop;
        // A clip in memory that begins to loop with its lead-in still queued would repeat the silence too.
        if (!streamed && state == AL_PLAYING && queue.front().owned)
            late = Begin(cue, Start::FromCue);
        else if (!streamed) {
            alSourcei(source, AL_LOOPING, loop);
            Check("alSourcei(AL_LOOPING)");
        }
    }

    const bool due = !controls.paused && (state == AL_INITIAL || state == AL_PAUSED);
    if (due && streamed && !cue.current && !waitingSince)
        waitingSince = cue.place;
    if (!due)
        waitingSince.reset();
    if (controls.paused && state == AL_PLAYING) {
        alSourcePause(source);
        Check("alSourcePause");
    } else if (due && (!streamed || cue.current || cue.place - *waitingSince > longestWait)) {
        const bool joining = std::exchange(entry, Entry::Begin) == Entry::UnderWay;
        late = Begin(cue, joining ? Start::FromCue : Start::Whole);
        // A clip under way is heard where its count has got to: a start that the mixer overtook is made again at once,
        // rather than the count put back by a step. The mixer steps tens of milliseconds apart and a start takes
        // microseconds, so it overtakes another rarely, and only on a machine that holds the game up in between.
        for (int again = 0; joining && *late > unheededStray && again < mostJoins; ++again)
            late = Begin(cue, Start::FromCue);
    } else if (streamed) {
        Feed();
    }
    return late;
}

std::optional<AudioChannel::Jump> AudioChannel::Follow(const Cue& cue) {
    if (!source || !streamed || queue.empty())
        return std::nullopt;
    const int state = Property(AL_SOURCE_STATE);
    if (state == AL_STOPPED && (loop || nextFrame < clip.FrameCount())) { // it ran dry
        const double stray = static_cast<double>(nextFrame) / clip.SampleRate() - cue.At(device.Clock());
        return Jump{stray, Begin(cue, Start::FromCue)};
    }
    if (state != AL_PLAYING)
        return std::nullopt;
    const auto [heard, clock] = Heard();
    const double stray = std::remainder(heard - cue.At(clock), clip.Length());
    // Slower, a clip's beats lie further apart, and the same trim would move each of them further: it is held to what
    // moves a beat as much as at full speed.
    const double most = mostTrim * std::min(cue.pitch, 1.0);
    trim = std::abs(stray) <= unheededStray ? 0 : std::clamp(-stray * strayPerSecondOfTrim, -most, most);
    if (std::abs(stray) <= toleratedStray) {
        straySince.reset();
        return std::nullopt;
    }
    if (!straySince)
        straySince = cue.place;
    if (cue.place - *straySince < strayPatience)
        return std::nullopt;
    return Jump{stray, Begin(cue, Start::FromCue)};
}

double AudioChannel::Begin(const Cue& cue, Start how) {
    const double clock = device.Clock();
    // Where the clip starts, after how much silence.
    double seconds = cue.At(clock), lead = 0;
    if (how == Start::Whole) {
        seconds = cue.seconds;
        lead = std::max(cue.clock - clock, 0.0) * cue.pitch;
    }
    if (seconds < 0) {
        lead -= seconds;
        seconds = 0;
    }
    // A clip in memory that loops would repeat its silence; it starts at once instead, a moment early.
    if (loop && !streamed)
        lead = 0;
    straySince.reset();
    waitingSince.reset();
    trim = 0;
    if (!Place(seconds, lead))
        return 0;
    alSourcePlay(source);
    Check("alSourcePlay");
    // Read together, the clip's place and the device's clock tell how far it stands behind its cue: by the time that
    // it began after its cue, and by a step of the mixer that overtook the start after the clock was read above.
    const auto [heard, heardClock] = Heard();
    const double late = cue.At(heardClock) - heard;
    return loop ? std::remainder(late, clip.Length()) : late;
}

bool AudioChannel::Place(double seconds, double lead) {
    Clear();
    if (loop)
        seconds -= std::floor(seconds / clip.Length()) * clip.Length();
    else if (seconds >= clip.Length())
        return false; // over before it could be heard
    const std::int64_t frame = std::min<std::int64_t>(std::llround(seconds * clip.SampleRate()), clip.FrameCount() - 1);
    const std::int64_t silence = std::llround(lead * clip.SampleRate());
    if (silence > 0)
        Queue({device.Silence(clip, silence), frame - silence, true});

    alSourcei(source, AL_LOOPING, !streamed && loop);
    Check("alSourcei(AL_LOOPING)");
    if (streamed) {
        nextFrame = frame;
        Feed();
    } else {
        Queue({device.BufferOf(clip), 0, false});
        if (frame > 0) {
            // The offset counts from the start of the queue, silence and all.
            alSourcei(source, AL_SAMPLE_OFFSET, static_cast<ALint>(std::max<std::int64_t>(silence, 0) + frame));
            Check("alSourcei(AL_SAMPLE_OFFSET)");
        }
    }
    return true;
}

void AudioChannel::Clear() {
    // Back where it never played, a source lets go of its whole queue at once, whether its buffers were played or not,
    // and takes a new one.
    alSourceRewind(source);
    Check("alSourceRewind");
    alSourcei(source, AL_BUFFER, 0);
    Check("alSourcei(AL_BUFFER)");
    for (const Chunk& chunk : queue)
        if (chunk.owned) {
            alDeleteBuffers(1, &chunk.buffer);
            Check("alDeleteBuffers");
        }
    queue.clear();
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
        Check("alGenBuffers");
        device.Fill(buffer, clip, samples);
        Queue({buffer, nextFrame, true});
        nextFrame += std::ssize(samples) / clip.Channels();
    }
}

void AudioChannel::Queue(Chunk chunk) {
    alSourceQueueBuffers(source, 1, &chunk.buffer);
    Check("alSourceQueueBuffers");
    queue.push_back(chunk);
}

void AudioChannel::DropChunks(int count) {
    for (; count > 0 && !queue.empty(); --count) {
        alSourceUnqueueBuffers(source, 1, &queue.front().buffer);
        Check("alSourceUnqueueBuffers");
        if (queue.front().owned) {
            alDeleteBuffers(1, &queue.front().buffer);
            Check("alDeleteBuffers");
        }
        queue.pop_front();
    }
}

std::pair<double, double> AudioChannel::Heard() {
    // The offset counts from the first buffer still queued, played or not.
    double reading[2] = {0, 0};
    alGetSourcedvSOFT(source, AL_SEC_OFFSET_CLOCK_SOFT, reading);
    Check("alGetSourcedvSOFT(AL_SEC_OFFSET_CLOCK_SOFT)");
    const double first = queue.empty() ? 0 : static_cast<double>(queue.front().firstFrame) / clip.SampleRate();
    return {first + reading[0], reading[1]};
}

bool AudioChannel::Sounding() const {
    return source && Property(AL_SOURCE_STATE) == AL_PLAYING;
}

int AudioChannel::Property(int name) const {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    Check("alGetSourcei");
    return value;
}

} // namespace Engine
