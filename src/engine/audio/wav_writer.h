#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace Engine {

/// Writes interleaved stereo as 16-bit PCM. Throws when the file cannot be written.
void WriteWav(const std::filesystem::path& file, std::span<const std::int16_t> samples, int sampleRate);

} // namespace Engine
