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

/// A channel on a device that mixes on demand, fed frame by frame as the audio system feeds it, with a cue that a test
/// can put out of step. The device's clock serves as the real time line.
class Channel : public Audio {
protected:
    static constexpr double frame = 1.0 / Time::framesPerSecond;

    void Open(AudioClip& clip) {
        channel.reset();
        device.reset();
        device = AudioDevice::OpenLoopback();
        channel.emplace(*device, clip);
        heard.clear();
        jumps.clear();
    }
    Cue CueNow(bool current = true) const {
        const double now = device->Clock();
        return {clipSeconds, now - behind, 1, now, current};
    }
    /// One frame: the check, the settings, then the mix of the frame's time. What was mixed is kept.
    void Frame(bool current = true) {
        if (const auto stray = channel->Follow(CueNow(current)))
            jumps.push_back(*stray);
        channel->Apply({1, 1, false, false}, CueNow(current));
        const std::size_t mixed = heard.size();
        heard.resize(heard.size() + static_cast<std::size_t>(std::llround(frame * rate)) * AudioDevice::channelCount);
        device->Mix(std::span(heard).subspan(mixed));
        clipSeconds += frame;
    }
    /// The place in a `Ramp` of the sample heard that many seconds after the first `Frame`, in milliseconds. The
    /// device's limiter holds every sample back by the same short while.
    double HeardAt(double seconds) const {
        const auto sample = std::llround((seconds + device->Latency()) * rate) * AudioDevice::channelCount;
        return heard.at(static_cast<std::size_t>(sample)) / rampPerMillisecond;
    }

    static constexpr double rampPerMillisecond = 2;
    /// A sample tells the place it was taken from.
    AudioClip& Ramp(double seconds) {
        return MakeClip("ramp" + std::to_string(seconds), seconds,
                        [](double at) { return at * 1000 * rampPerMillisecond; });
    }

    std::unique_ptr<AudioDevice> device;
    std::optional<AudioChannel> channel;
    double clipSeconds = 0; ///< where the game counts the clip to be
    double behind = 0;      ///< how long before the moment it is computed each frame's place lies
    std::vector<std::int16_t> heard;
    std::vector<double> jumps;
};

TEST_F(Channel, StartsWhereItsCueSaysAtTheMomentItIsMixedButAShortSoundFromItsBeginning) {
    struct Case {
        double clipLength;
        double cueSeconds; ///< negative when the frame that starts it stands ahead of the mixer
        double behind;     ///< as for frames that catch up before a picture
    };
    for (const auto [clipLength, cueSeconds, late] :
         {Case{2, -0.1, 0}, Case{2, 0, 0}, Case{2, 0.5, 0}, Case{2, 0, 0.05}, Case{12, -0.1, 0}, Case{12, 0.5, 0},
          Case{12, 3, 0}, Case{12, 0, 0.05}}) {
        Open(Ramp(clipLength));
        clipSeconds = cueSeconds;
        behind = late;
        for (int i = 0; i < 30; ++i)
            Frame();
        const bool streamed = clipLength > 10;
        for (const double at : {0.05, 0.15, 0.45}) {
            const double expected = std::max(0.0, cueSeconds + (streamed ? late : 0) + at) * 1000;
            EXPECT_NEAR(HeardAt(at), expected, 1)
                << clipLength << " s clip cued at " << cueSeconds << ", " << late << " behind; heard at " << at;
        }
        EXPECT_TRUE(jumps.empty());
    }
}

TEST_F(Channel, AStreamWaitsForACurrentFrameAndStartsWhereItsClipHasGotToBy) {
    Open(Ramp(12));
    for (int i = 0; i < 6; ++i) // frames that catch up before a picture, one of them loading a scene
        Frame(false);
    EXPECT_EQ(HeardAt(0.09), 0);
    Frame();
    Frame();
    EXPECT_NEAR(HeardAt(0.11), 110, 1) << "in step with the count, not from the clip's start";

    Open(Ramp(12));
    clipSeconds = 0;
    for (int i = 0; i < 40; ++i) // a machine that never catches up
        Frame(false);
    EXPECT_NEAR(HeardAt(0.6), 600, 1) << "it does not wait for ever";
}

TEST_F(Channel, AStreamOutOfStepIsMovedBackOnceTheGapHasLastedHalfASecond) {
    Open(Ramp(12));
    for (int i = 0; i < 30; ++i)
        Frame();
    clipSeconds -= 0.05; // the game dropped the time of a stall, and its clock stands behind what is heard
    for (int i = 0; i < 29; ++i)
        Frame();
    EXPECT_TRUE(jumps.empty()) << "a jump waits for the gap to show that it lasts";
    for (int i = 0; i < 3; ++i)
        Frame();
    ASSERT_EQ(jumps.size(), 1u);
    EXPECT_NEAR(jumps[0], 0.05, 0.003) << "less what playing faster closed meanwhile";
    EXPECT_NEAR(HeardAt(61.5 * frame), (61.5 * frame - 0.05) * 1000, 1);
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_EQ(jumps.size(), 1u) << "one jump";
}

TEST_F(Channel, ASmallGapIsClosedByPlayingSlowerWithoutAJump) {
    Open(Ramp(12));
    for (int i = 0; i < 30; ++i)
        Frame();
    clipSeconds -= 0.006;
    for (int i = 0; i < 120; ++i)
        Frame();
    EXPECT_TRUE(jumps.empty());
    const double end = 150 * frame;
    EXPECT_NEAR(HeardAt(end - frame), (end - frame - 0.006) * 1000, 2) << "back within a couple of milliseconds";
    std::vector<double> steps;
    for (double at = frame; at < end - frame; at += frame)
        steps.push_back(HeardAt(at) - HeardAt(at - frame));
    EXPECT_LT(std::ranges::max(steps), frame * 1000 + 1) << "no jump forward";
    EXPECT_GT(std::ranges::min(steps), frame * 1000 * 0.98 - 1) << "nor back";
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
