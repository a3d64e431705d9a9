/*
 * Gives the driver a `record` command, which runs the game while its sound is recorded and answers
 * with the loudest sample, and adds the music and the sounds playing to the described state.
 */
#include "driver/commands.h"

#include "engine/audio/audio_system.h"
#include "engine/audio/wav_writer.h"
#include "presentation/music/music_player.h"

namespace Morvale::Halcyn::Drive {
namespace {

constexpr double longestRecording = 600; // seconds; it is kept in memory

void Record(Driver& driver, Arguments& arguments, Json& answer) {
    const std::string file = arguments.Word();
    const double seconds = arguments.Number();
    // Checked before the recording starts, so that a refused length leaves none running.
    if (seconds < 0 || seconds > longestRecording)
        throw CommandError(fmt::format("a recording lasts from 0 to {} seconds", longestRecording));

    AudioSystem::Instance().StartRecording();
    driver.Seconds(seconds);
    const auto samples = AudioSystem::Instance().FinishRecording();
    WriteWav(file, samples, AudioDevice::sampleRate);

    int peak = 0;
    // As an `int`, -32768 has a positive counterpart; divided by 32767 it gives a peak slightly
    // above 1. Without samples the peak is 0.
    for (const int sample : samples)
        peak = std::max(peak, std::abs(sample));
    answer["peak"] = static_cast<double>(peak) / INT16_MAX;
}

} // namespace

void AddAudioCommands(Driver& driver) {
    driver.AddCommand("record", [&](Arguments& arguments, Json& answer) { Record(driver, arguments, answer); });
    driver.onDescribeState.Connect(driver, [](Json& state) {
        const auto& music = Presentation::MusicPlayer::CurrentMusic();
        state["music"] = music ? music->name : "";
        state["sounds"] = AudioSystem::Instance().Playing();
    });
}

} // namespace Morvale::Halcyn::Drive
