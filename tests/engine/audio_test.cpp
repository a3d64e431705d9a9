#include "engine/assets/assets.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/wav_writer.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

#include <fstream>

namespace Morvale::Halcyn::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Audio : public EngineTest {
protected:
    static constexpr int rate = AudioDevice::sampleRate;

    /// A clip whose every sample is `valueAt` its time.
    AudioClip& MakeClip(const std::string& name, double seconds, const std::function<double(double)>& valueAt) {
        std::vector<std::int16_t> samples;
        for (int frame = 0; frame < seconds * rate; ++frame)
            samples.insert(samples.end(), 2, static_cast<std::int16_t>(valueAt(static_cast<double>(frame) / rate)));
        WriteWav(dataFolder.Path() / name, samples, rate);
        return clips.emplace_back(dataFolder.Path() / name);
    }

    AudioClip& Steady(const std::string& name, double seconds) {
        return MakeClip(name, seconds, [](double) { return 8000; });
    }

    /// The last sample of a recording of whatever `action` does.
    static int HeardAfter(const std::function<void()>& action) {
        AudioSystem::Instance().StartRecording();
        action();
        return AudioSystem::Instance().FinishRecording().back();
    }

    std::deque<AudioClip> clips;
    AudioSource& source = NewObject().Add<AudioSource>();
};

TEST_F(Audio, PlaybackTimeFollowsPitchPauseAndLoopButNotTheTimeScale) {
    source.clip = Steady("tone", 2);
    source.Play();
    Time::SetScale(0);
    Seconds(0.5);
    source.pitch = 0.5f;
    Seconds(1);
    EXPECT_NEAR(source.PlaybackTime(), 1, 1e-4);

    source.Pause();
    Seconds(1);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    source.loop = true;
    Seconds(3);
    EXPECT_NEAR(source.PlaybackTime(), 0.5, 1e-4);

    source.loop = false;
    Seconds(3.1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, OneShotsOverlapNeverLoopAndEndWithTheirSource) {
    source.loop = true;
    source.PlayOneShot(Steady("short", 0.5));
    source.PlayOneShot(Steady("long", 5), 0.5f);
    EXPECT_NEAR(HeardAfter([&] { Seconds(0.25); }), 12000, 100);
    Seconds(0.5);
    EXPECT_THAT(AudioSystem::Instance().Playing(), ElementsAre("long"));

    source.GetObject().Destroy();
    Frames();
    EXPECT_THAT(AudioSystem::Instance().Playing(), IsEmpty());
}

TEST_F(Audio, GroupsMultiplyAndMinusInfinityIsSilence) {
    source.clip = Steady("tone", 5);
    source.group = MixerGroup::Music;
    source.Play();
    auto& mixer = AudioMixer::Instance();
    mixer.SetDecibels("MasterVolume", -6.0206f);
    mixer.SetDecibels("MusicVolume", -6.0206f);
    mixer.SetDecibels("SFXVolume", -INFINITY);
    EXPECT_NEAR(HeardAfter([&] { Frames(5); }), 2000, 20);

    source.group = MixerGroup::SFX;
    EXPECT_NEAR(HeardAfter([&] { Frames(5); }), 0, 2);
}

TEST_F(Audio, AStreamIsJoinedWhereItStandsWrapsAndRecoversFromRunningDry) {
    source.clip = MakeClip("ramp", 12, [](double seconds) { return seconds * 1000; });
    source.loop = true;
    source.Play();
    Seconds(9);
    EXPECT_NEAR(HeardAfter([&] { Seconds(4); }), 1000, 5);
    EXPECT_NEAR(HeardAfter([&] {
                    Step(4);
                    Seconds(0.5);
                }),
                5500, 5);
}

TEST_F(Audio, ADamagedFileIsAnAssetError) {
    Steady("cut", 1);
    std::filesystem::resize_file(dataFolder.Path() / "cut", 1000);
    std::ofstream(dataFolder.Path() / "text") << "This is not a sound at all, however long it goes on.";
    for (const char* name : {"cut", "text", "absent"})
        EXPECT_THROW(AudioClip(dataFolder.Path() / name), AssetError) << name;
}

} // namespace
} // namespace Morvale::Halcyn::Testing
