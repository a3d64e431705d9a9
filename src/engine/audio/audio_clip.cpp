/*
 * Walks the chunks of a RIFF WAV file once to learn its format and where its samples lie, and
 * keeps none of the samples. Each `ReadFrames` opens the file again and reads from the offset
 * found then, so the file must stay in place and unchanged while its clip is used. `Load` keeps
 * one clip for each asset name in a global map.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/assets.h"

#include <algorithm>
#include <bit>
#include <fstream>

namespace Engine {

namespace {

static_assert(std::endian::native == std::endian::little, "WAV fields are read as they lie in the file");

struct ChunkHeader {
    char tag[4];
    std::uint32_t size;

    bool Is(std::string_view name) const { return std::string_view(tag, sizeof tag) == name; }
};

// The first 16 bytes of a "fmt " chunk, in the file's order and without padding, so that one raw
// read fills it.
struct Format {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;

    bool Playable() const {
        constexpr int pcm = 1;
        return encoding == pcm && bitsPerSample == 16 && (channels == 1 || channels == 2) && sampleRate > 0;
    }
};

template <class T>
bool ReadRaw(std::istream& stream, T& value) {
    return static_cast<bool>(stream.read(reinterpret_cast<char*>(&value), sizeof value));
}

} // namespace

AudioClip& AudioClip::Load(const std::string& assetName) {
    struct Cache : std::map<std::string, AudioClip> {};
    auto& cache = Global<Cache>();
    const auto found = cache.find(assetName);
    // The path is looked up and the header read only for a name not met before. If that throws, no
    // entry is left, and the next call tries again. References handed out stay valid as the map
    // grows.
    return found != cache.end() ? found->second : cache.try_emplace(assetName, Assets::Locate(assetName)).first->second;
}

AudioClip& AudioClip::Sound(std::string_view name) {
    return Load("sounds/" + std::string(name) + ".wav");
}

AudioClip::AudioClip(std::filesystem::path path) : file(std::move(path)) {
    std::ifstream stream(file, std::ios::binary);
    ChunkHeader chunk{};
    Format format{};
    char formType[4];
    const bool isRiff = ReadRaw(stream, chunk) && chunk.Is("RIFF") && ReadRaw(stream, formType);

    while (isRiff && ReadRaw(stream, chunk) && !chunk.Is("data")) {
        // Reckoned before the body is read, which moves the stream. A chunk of odd size is
        // followed by a pad byte that its size leaves out: a body of 5 bytes at offset 20 puts the
        // next header at 26.
        const std::streamoff next = std::streamoff(stream.tellg()) + chunk.size + chunk.size % 2;
        if (chunk.Is("fmt "))
            ReadRaw(stream, format);
        stream.seekg(next);
    }
    // A file that ends before its "data" chunk leaves the stream failed, and one with no "fmt "
    // chunk ahead of it leaves a format of zeros, which is not playable.
    if (!isRiff || !stream || !format.Playable())
        throw AssetError(file.string() + ": not a mono or stereo 16-bit PCM WAV file");

    channels = format.channels;
    sampleRate = static_cast<int>(format.sampleRate);
    dataOffset = stream.tellg();
    // Whole frames only: 10 bytes of stereo make 2 frames of 4 bytes, and the 2 left over are not
    // counted.
    frameCount = chunk.size / (channels * std::int64_t{sizeof(std::int16_t)});
    if (frameCount == 0 || std::filesystem::file_size(file) < static_cast<std::uintmax_t>(dataOffset) + chunk.size)
        throw AssetError(file.string() + ": its samples are missing");
}

std::vector<std::int16_t> AudioClip::ReadFrames(std::int64_t first, std::int64_t count) const {
    constexpr std::int64_t sampleSize = sizeof(std::int16_t);
    first = std::clamp<std::int64_t>(first, 0, frameCount);
    // Of a clip of 100 frames, 50 from frame 80 become 20, and from frame 100 on none. A negative
    // start moves to 0 without shortening the count.
    count = std::clamp<std::int64_t>(count, 0, frameCount - first);

    // What cannot be read any more stays silent.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(count * channels));
    std::ifstream stream(file, std::ios::binary);
    stream.seekg(dataOffset + first * channels * sampleSize);
    stream.read(reinterpret_cast<char*>(samples.data()), count * channels * sampleSize);
    return samples;
}

} // namespace Engine
