#pragma once

#include "engine/audio/audio_device.h"

#include <deque>

namespace Engine {

/// One clip sounding on a device. A short clip plays from memory; a long one is streamed from its file, and is moved
/// back into place when it strays from the time the game counts for it.
class AudioChannel {
public:
    struct Controls {
        float gain;
        float pitch;
        bool loop;
        bool paused;
    };

    /// Silent until the first `Apply`. The device must outlive it.
    AudioChannel(AudioDevice& device, const AudioClip& clip, double startSeconds);
    ~AudioChannel();
    AudioChannel(const AudioChannel&) = delete;

    /// Every frame: it also keeps a stream fed.
    void Apply(const Controls& controls);
    /// Every frame, with the seconds into the clip at which it should be now.
    void Follow(double seconds);

private:
    struct Chunk {
        unsigned buffer;
        std::int64_t firstFrame;
    };

    void Seek(double seconds);
    void Feed(bool loop);
    void DropChunks(int count);
    int Property(int name) const;

    const AudioClip& clip;
    unsigned source = 0; ///< stays 0 when the device has none left
    bool streamed;
    std::deque<Chunk> queue;
    std::int64_t nextFrame = 0;
    int framesAstray = 0;
};

} // namespace Engine
