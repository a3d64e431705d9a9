#pragma once

#include "engine/scene/ref.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A 16-bit WAV asset. Only its header is kept: the samples are read when a device plays them.
class AudioClip final : public Tracked {
public:
    /// By its path among the assets; read once for the running application.
    static AudioClip& Load(const std::string& assetName);
    /// The sound effect of that name: "sounds/NAME.wav".
    static AudioClip& Sound(std::string_view name);

    /// Throws `AssetError` for anything but mono or stereo 16-bit PCM.
    explicit AudioClip(std::filesystem::path file);

    /// The file's name without folder or ending.
    std::string Name() const { return file.stem().string(); }
    /// In seconds, at pitch 1.
    double Length() const { return static_cast<double>(frameCount) / sampleRate; }

    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    std::int64_t FrameCount() const { return frameCount; }

    /// Interleaved samples; fewer than asked for at the end of the clip.
    std::vector<std::int16_t> ReadFrames(std::int64_t first, std::int64_t count) const;

private:
    std::filesystem::path file;
    std::int64_t dataOffset = 0;
    std::int64_t frameCount = 0;
    int channels = 0;
    int sampleRate = 0;
};

} // namespace Engine
