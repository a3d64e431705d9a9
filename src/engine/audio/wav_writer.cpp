/*
 * Fills a 44-byte WAV header in memory, then writes it and the samples as raw bytes in the
 * machine's own byte order.
 */
#include "engine/audio/wav_writer.h"

#include <fstream>

namespace Engine {

namespace {

struct WavHeader {
    char riff[4] = {'R', 'I', 'F', 'F'};
    std::uint32_t bytesAfterThis = 0;
    char wave[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::uint32_t formatSize = 16;
    std::uint16_t encoding = 1;
    std::uint16_t channels = 2;
    std::uint32_t sampleRate = 0;
    std::uint32_t bytesPerSecond = 0;
    std::uint16_t bytesPerFrame = 4;
    std::uint16_t bitsPerSample = 16;
    char data[4] = {'d', 'a', 't', 'a'};
    std::uint32_t dataSize = 0;
};
// The struct goes to the file just as it lies in memory, so padding between its fields would shift
// what a reader expects.
static_assert(sizeof(WavHeader) == 44);

} // namespace

void WriteWav(const std::filesystem::path& file, std::span<const std::int16_t> samples, int sampleRate) {
    WavHeader header;
    header.sampleRate = static_cast<std::uint32_t>(sampleRate);
    header.bytesPerSecond = header.sampleRate * header.bytesPerFrame;
    header.dataSize = static_cast<std::uint32_t>(samples.size_bytes());
    // Counts the bytes that follow this field: 8 bytes of samples give 8 + 44 - 8 = 44.
    header.bytesAfterThis = header.dataSize + sizeof header - offsetof(WavHeader, wave);

    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(&header), sizeof header);
    stream.write(reinterpret_cast<const char*>(samples.data()), header.dataSize);
    // Flushing first brings out errors that buffering would still hide; a failed open ends here
    // too.
    if (!stream.flush())
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace Engine
