#pragma once

#include "engine/audio/audio_device.h"

#include <deque>
#include <optional>

namespace Engine {

/// Where a clip should be: `seconds` into it at the moment when the device's clock reads `clock`, and moving on at
/// `pitch` clip seconds a second. The game counts a clip's time frame by frame; this is that count, laid on the
/// device's clock at the frame's place on the real time line.
struct Cue {
    double seconds;
    double clock;
    float pitch;
    double place; ///< the frame's, on the game's clock
    /// The frame runs at its own time, not as one of those that catch up before a picture. Only then can it be known
    /// that no stall will follow whose time the game drops.
    bool current;

    double At(double deviceClock) const { return seconds + (deviceClock - clock) * pitch; }
};

/// One clip sounding on a device. A short clip plays from memory; a long one is streamed from its file. Either is
/// started, and resumed, where its cue says it is at the moment the device mixes its first sample: some way in, or
/// after a silent lead-in, so that it sounds in step with the frame that started it however late that frame was
/// computed; but a short sound that does not loop never loses its beginning. A stream waits for a current frame, since
/// it would have to jump if the time of a stall that follows its start were dropped, as after a frame that loads a
/// scene. A stream that strays from its cue is moved back.
class AudioChannel {
public:
    struct Controls {
        float gain;
        float pitch;
        bool loop;
        bool paused;
    };

    /// Silent until the first `Apply`. The device must outlive it.
    AudioChannel(AudioDevice& device, const AudioClip& clip);
    ~AudioChannel();
    AudioChannel(const AudioChannel&) = delete;

    /// Every frame, with where the clip should be now: it also keeps a stream fed.
    void Apply(const Controls& controls, const Cue& cue);
    /// Not paused, and not at its end.
    bool Sounding() const;

    /// Every frame. A stream a little away from its cue plays a little faster or slower until it is back; one more
    /// than some milliseconds away for half a second, as after a stall whose time the game dropped, is moved back in
    /// one jump: then, the seconds by which it was ahead of its cue.
    std::optional<double> Follow(const Cue& cue);

private:
    struct Chunk {
        unsigned buffer;
        std::int64_t firstFrame; ///< of the clip; negative for the silence before it
        bool owned;              ///< deleted with the chunk; the device owns a resident clip's buffer
    };

    /// Starts the clip where the cue puts it, and checks where the device took it up.
    void Start(const Cue& cue);
    /// Queues the clip where the cue puts it when the device's clock reads `clock`. False when that lies beyond the
    /// end of a clip that does not loop.
    bool Place(const Cue& cue, double clock);
    void Feed();
    void Queue(Chunk chunk);
    void DropChunks(int count);
    /// Seconds into the clip, with the device's clock at that moment; one reading.
    std::pair<double, double> Heard() const;
    int Property(int name) const;

    AudioDevice& device;
    const AudioClip& clip;
    unsigned source = 0; ///< stays 0 when the device has none left
    bool streamed;
    bool loop = false;
    std::deque<Chunk> queue;
    std::int64_t nextFrame = 0;         ///< to be read into a stream
    std::optional<double> straySince;   ///< the place at which the stream was first found astray
    double trim = 0;                    ///< on the pitch, to close a small gap
    std::optional<double> waitingSince; ///< the place of the first frame at which a stream could have started
};

} // namespace Engine
