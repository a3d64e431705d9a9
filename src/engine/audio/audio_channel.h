#pragma once

#include "engine/audio/audio_device.h"

#include <deque>
#include <optional>

namespace Engine {

/// Where a clip should be: `seconds` into it at the moment when the device's clock reads `clock`, and moving on at
/// `pitch` clip seconds a second of the device's clock. The game counts a clip's time frame by frame; this is that
/// count, laid on the device's clock.
struct Cue {
    double seconds;
    double clock;
    double pitch;
    double place; ///< the frame's, on the game's clock
    /// The frame runs at its own time, not as one of those that catch up before a picture. Only then can it be known
    /// that no stall will follow whose time the game drops.
    bool current;

    double At(double deviceClock) const { return seconds + (deviceClock - clock) * pitch; }
};

/// One clip sounding on a device. A short clip plays from memory; a long one is streamed from its file.
///
/// A clip starts, and resumes, from where its cue puts it, and never loses the sound there: when its cue stands
/// ahead of what the device mixes next, after a silent lead-in; when the device is already past it, at once, and
/// later than its cue, which the caller makes up by moving its count. A clip that was already under way when its
/// channel was made, as when a sound card opens while it plays, joins it instead where its cue has got to by the
/// moment that it is mixed, cut into. A stream waits for a current frame, since it would have to jump if the time of
/// a stall that follows its start were dropped, as after a frame that loads a scene. A stream that strays from its
/// cue is brought back, by playing a little faster or slower, or by a jump.
class AudioChannel {
public:
    struct Controls {
        float gain;
        float pitch; ///< as the device is to play it, which the channel trims
        bool loop;
        bool paused;
    };
    /// How a channel first takes its clip up.
    enum class Entry {
        Begin,    ///< from where its count stands, which waits for it
        UnderWay, ///< where its count has got to by then, which runs on meanwhile
    };

    /// Silent until the first `Apply`. The device must outlive it.
    AudioChannel(AudioDevice& device, const AudioClip& clip, Entry entry = Entry::Begin);
    ~AudioChannel();
    AudioChannel(const AudioChannel&) = delete;

    /// Every frame, with where the clip should be now: it also keeps a stream fed. When it starts the clip, the clip
    /// seconds by which it began later than its cue: about 0 unless the device had mixed past the cue already.
    std::optional<double> Apply(const Controls& controls, const Cue& cue);
    /// Not paused, and not at its end.
    bool Sounding() const;
    /// A stream that is due to start from where its count stands, and waits for a current frame. Its count should hold
    /// meanwhile.
    bool Waiting() const { return waitingSince.has_value() && entry == Entry::Begin; }

    /// A stream put back where its cue says.
    struct Jump {
        double stray; ///< seconds by which it was ahead of its cue
        double late;  ///< clip seconds by which it began again later than its cue, a step of the mixer at most
    };
    /// Every frame. A stream a little away from its cue plays a little faster or slower until it is back; one more
    /// than some milliseconds away for half a second, as after a stall whose time the game dropped, or one that ran
    /// dry, is moved back in one jump.
    std::optional<Jump> Follow(const Cue& cue);

private:
    struct Chunk {
        unsigned buffer;
        std::int64_t firstFrame; ///< of the clip; negative for the silence before it
        bool owned;              ///< deleted with the chunk; the device owns a resident clip's buffer
    };
    enum class Start { FromCue, Whole };

    /// Starts the clip either where the cue puts it at that moment, or, so that nothing of it is lost, from the cue's
    /// own place at the earliest. Then the clip seconds by which it began later than its cue, as the device took it up.
    double Begin(const Cue& cue, Start how);
    /// Queues `lead` clip seconds of silence, then the clip from that many seconds into it. False when that lies beyond
    /// the end of a clip that does not loop.
    bool Place(double seconds, double lead);
    /// Stops the source and lets go of every buffer queued on it.
    void Clear();
    void Feed();
    void Queue(Chunk chunk);
    void DropChunks(int count);
    /// Seconds into the clip, with the device's clock at that moment; one reading.
    std::pair<double, double> Heard();
    int Property(int name) const;
    void Check(const char* call) const { device.Check(call); }

    AudioDevice& device;
    const AudioClip& clip;
    unsigned source = 0; ///< stays 0 when the device has none left
    bool streamed;
    Entry entry; ///< until the first start
    bool loop = false;
    std::deque<Chunk> queue;
    std::int64_t nextFrame = 0;         ///< to be read into a stream
    std::optional<double> straySince;   ///< the place at which the stream was first found astray
    double trim = 0;                    ///< on the pitch, to close a small gap
    std::optional<double> waitingSince; ///< the place of the first frame at which a stream could have started
};

} // namespace Engine
