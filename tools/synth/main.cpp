// halcyn-synth SOURCE FOLDER: renders a .score into NAME.wav and NAME.json, or each recipe of a .sounds into a WAV.

#include "engine/audio/wav_writer.h"
#include "recipe.h"
#include "score.h"

#include <cstdio>
#include <fstream>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace {

using namespace Synth;
using std::filesystem::path;

/// A filter that rings out into silence spends most of its time on denormal numbers, which are many times slower.
void FlushDenormalsToZero() {
#if defined(__SSE__)
    _MM_SET_FLUSH_ZERO_MODE(_MM_FLUSH_ZERO_ON);
#endif
}

void Save(const Buffer& sound, const path& file) {
    std::vector<std::int16_t> samples;
    samples.reserve(2 * sound.size());
    for (const Frame& frame : sound)
        for (const float sample : {frame.left, frame.right})
            samples.push_back(static_cast<std::int16_t>(std::lrint(sample * INT16_MAX)));
    Engine::WriteWav(file, samples, sampleRate);
}

/// The metre that the game's music clock counts by.
void SaveMetre(const Score& score, const std::string& name, const path& file) {
    std::ofstream stream(file);
    stream << R"({"name": ")" << name << R"(", "signature": ")" << score.signature << R"(", "bpm": )" << score.bpm
           << R"(, "anacrusis": )" << score.Anacrusis() << R"(, "introLength": )" << score.IntroBars()
           << R"(, "totalLength": )" << score.TotalBars() << "}\n";
    if (!stream.flush())
        throw std::runtime_error("cannot write " + file.string());
}

void Render(const path& source, const path& folder) {
    std::filesystem::create_directories(folder);
    if (source.extension() == ".score") {
        const std::string name = source.stem().string();
        const Score score = Score::Read(source);
        Save(RenderTrack(score), folder / (name + ".wav"));
        SaveMetre(score, name, folder / (name + ".json"));
        return;
    }
    for (const auto& [name, recipe] : Recipe::ReadAll(source))
        Save(recipe.Render(), folder / (name + ".wav"));
}

} // namespace

int main(int argumentCount, char** arguments) {
    if (argumentCount != 3) {
        std::fputs("usage: halcyn-synth SOURCE FOLDER\n", stderr);
        return 2;
    }
    FlushDenormalsToZero();
    try {
        Render(arguments[1], arguments[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
