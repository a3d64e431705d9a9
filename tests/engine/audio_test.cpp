#include "engine/assets/assets.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/wav_writer.h"
#include "support/engine_test.h"
#include "support/heap.h"

#include <gmock/gmock.h>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <dlfcn.h>
#include <fstream>
#include <functional>
#include <mutex>
#include <random>
#include <ranges>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace {

/// The one extension that OpenAL is made to lack, if any: its library's own answers, but "no" for that one.
std::string lackedExtension;

template <typename Function>
Function* Library(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" ALCboolean ALC_APIENTRY alcIsExtensionPresent(ALCdevice* device, const ALCchar* name) {
    static auto* const real = Library<ALCboolean(ALCdevice*, const ALCchar*)>("alcIsExtensionPresent");
    return name == lackedExtension ? ALC_FALSE : real(device, name);
}

extern "C" ALboolean AL_APIENTRY alIsExtensionPresent(const ALchar* name) {
    static auto* const real = Library<ALboolean(const ALchar*)>("alIsExtensionPresent");
    return name == lackedExtension ? AL_FALSE : real(name);
}

namespace {

/// What happens just before a source is told to play, if anything: as a sound card's mixer, on its own thread, may
/// take steps between the moment that a start reads the device's clock and the moment that its source plays.
std::function<void()> beforePlay;

} // namespace

extern "C" void AL_APIENTRY alSourcePlay(ALuint source) {
    static auto* const real = Library<void(ALuint)>("alSourcePlay");
    if (beforePlay)
        beforePlay();
    real(source);
}

namespace {

/// A sound card's clock that a test moves, read in place of the card's own: laid on the game's clock, it opened at a
/// moment, runs at `rate` against the game's clock and steps every `step`. It stands while the card is paused, and
/// takes its next step a whole step after the card is told to play again, as OpenAL's wave writer does.
class FedClock {
public:
    FedClock(const Morvale::Halcyn::Drive::SimulatedClock& time, double rate, double step)
        : time(time), rate(rate), step(step), origin(time.Monotonic()) {}

    ALCint64SOFT Nanoseconds() {
        const std::scoped_lock guard(lock);
        if (std::this_thread::get_id() != main)
            ++readsElsewhere;
        return std::llround(Seconds() * 1e9);
    }
    void Stand() {
        const std::scoped_lock guard(lock);
        base = Seconds();
        standing = true;
    }
    void Resume() {
        const std::scoped_lock guard(lock);
        origin = time.Monotonic();
        standing = false;
    }
    /// The first moment of the game's clock after `now` at which it takes a step.
    double StepAfter(double now) {
        const std::scoped_lock guard(lock);
        if (standing)
            return INFINITY;
        return origin + (std::floor(std::max(0.0, now - origin) * rate / step) + 1) * step / rate;
    }
    /// On the game's clock.
    double StepLength() const { return step / rate; }
    /// Readings taken on threads other than the one that made it.
    int ReadsElsewhere() {
        const std::scoped_lock guard(lock);
        return readsElsewhere;
    }
    /// What the card has mixed by that moment of the game's clock, counted continuously: the line that the readings
    /// should lay.
    double Truth(double now) {
        const std::scoped_lock guard(lock);
        return base + (now - origin) * rate;
    }

private:
    double Seconds() const {
        return standing ? base : base + std::floor(std::max(0.0, time.Monotonic() - origin) * rate / step) * step;
    }

    const Morvale::Halcyn::Drive::SimulatedClock& time;
    const double rate, step;
    const std::thread::id main = std::this_thread::get_id();
    std::mutex lock;
    double origin;   ///< on the game's clock, where the card last began to play
    double base = 0; ///< the card's clock there
    bool standing = false;
    int readsElsewhere = 0;
};
std::atomic<FedClock*> fedClock = nullptr;

} // namespace

extern "C" void ALC_APIENTRY alcGetInteger64vSOFT(ALCdevice* device, ALCenum name, ALsizei size, ALCint64SOFT* values) {
    static auto* const real = Library<void(ALCdevice*, ALCenum, ALsizei, ALCint64SOFT*)>("alcGetInteger64vSOFT");
    FedClock* const fed = fedClock;
    if (fed && name == ALC_DEVICE_CLOCK_SOFT && size >= 1)
        values[0] = fed->Nanoseconds();
    else
        real(device, name, size, values);
}

extern "C" void ALC_APIENTRY alcDevicePauseSOFT(ALCdevice* device) {
    static auto* const real = Library<void(ALCdevice*)>("alcDevicePauseSOFT");
    real(device);
    if (FedClock* const fed = fedClock)
        fed->Stand();
}

extern "C" void ALC_APIENTRY alcDeviceResumeSOFT(ALCdevice* device) {
    static auto* const real = Library<void(ALCdevice*)>("alcDeviceResumeSOFT");
    if (FedClock* const fed = fedClock)
        fed->Resume();
    real(device);
}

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

    static constexpr double rampPerMillisecond = 2;
    /// A sample tells the place it was taken from.
    AudioClip& Ramp(double seconds) {
        return MakeClip("ramp" + std::to_string(seconds), seconds,
                        [](double at) { return at * 1000 * rampPerMillisecond; });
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

    void Open(AudioClip& clip, AudioChannel::Entry entry = AudioChannel::Entry::Begin) {
        channel.reset();
        device.reset();
        device = AudioDevice::OpenLoopback();
        channel.emplace(*device, clip, entry);
        heard.clear();
        jumps.clear();
        frames = 0;
    }
    Cue CueNow(bool current = true) const {
        const double now = device->Clock();
        return {clipSeconds, now - behind, 1, now, current};
    }
    /// One frame: the check, the settings, then the mix of the frame's time. What was mixed is kept.
    void Frame(bool current = true) {
        if (const auto jump = channel->Follow(CueNow(current))) {
            jumps.push_back(jump->stray);
            clipSeconds -= jump->late;
        }
        if (const auto late = channel->Apply(controls, CueNow(current)))
            clipSeconds -= *late; // the count waits for a clip that began after its cue
        // Up to the frame's end, less what the device mixed meanwhile.
        Mix(std::max<std::int64_t>(
            std::llround(++frames * frame * rate) - std::ssize(heard) / AudioDevice::channelCount, 0));
        clipSeconds += frame;
    }
    /// Mixes one step of a mixer.
    void Step() { Mix(1024); }
    /// That many frames of the device's, kept with what was mixed before.
    void Mix(std::int64_t count) {
        const std::size_t mixed = heard.size();
        heard.resize(mixed + static_cast<std::size_t>(count) * AudioDevice::channelCount);
        device->Mix(std::span(heard).subspan(mixed));
    }
    /// The place in a `Ramp` of the sample heard that many seconds after the first `Frame`, in milliseconds. The
    /// device's limiter holds every sample back by the same short while.
    double HeardAt(double seconds) const {
        const auto sample = std::llround((seconds + device->Latency()) * rate) * AudioDevice::channelCount;
        return heard.at(static_cast<std::size_t>(sample)) / rampPerMillisecond;
    }

    std::unique_ptr<AudioDevice> device;
    std::optional<AudioChannel> channel;
    AudioChannel::Controls controls{1, 1, false, false};
    double clipSeconds = 0; ///< where the game counts the clip to be
    double behind = 0;      ///< how long before the moment it is computed each frame's place lies
    std::vector<std::int16_t> heard;
    std::vector<double> jumps;
    int frames = 0; ///< since the device opened
};

TEST_F(Channel, StartsWhereItsCueSaysAtTheMomentItIsMixedAndNeverLosesTheSoundThere) {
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
        // A clip cued behind the mixer begins at once, where its cue put it; the count waits for it.
        for (const double at : {0.05, 0.15, 0.45}) {
            const double expected = std::max(0.0, cueSeconds + at) * 1000;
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

TEST_F(Channel, AStartThatTheMixerOvertakesIsTakenUpWhereTheDeviceHeardIt) {
    // While a stream's first chunks are read, the mixer takes that many steps of its own before the source plays.
    AudioClip& clip = Ramp(12);
    Open(clip);
    constexpr int stepFrames = 512;
    for (const int overtaking : {0, 1, 3, 20}) {
        channel.emplace(*device, clip);
        const double clock = device->Clock();
        const Cue cue{0.5, clock, 1, clock, true};
        beforePlay = [&] {
            for (int step = 0; step < overtaking; ++step)
                Mix(stepFrames);
        };
        const auto late = channel->Apply(controls, cue);
        beforePlay = nullptr;
        ASSERT_TRUE(late);
        // Begun where its cue put it, later than its cue by as long as the mixer ran ahead meanwhile.
        EXPECT_NEAR(*late, static_cast<double>(overtaking * stepFrames) / rate, 1e-4) << overtaking << " steps";
        // A moment later, the clip is where its cue says, less that.
        const double at = device->Clock() + 0.02;
        Mix(std::llround(0.04 * rate));
        EXPECT_NEAR(HeardAt(at), (cue.At(at) - *late) * 1000, 1) << overtaking << " steps";
    }
}

TEST_F(Channel, AJoinThatTheMixerOvertakesIsMadeAgainWhereTheCountHasGotTo) {
    // A clip under way joins a card just opened. The card's mixer takes a step between the moment that the start reads
    // its clock and the moment that the clip starts, once, or, on a machine that holds the game up just there, up to
    // three times in a row. A clip in memory, and a stream.
    for (const double clipLength : {5.0, 12.0})
        for (const int overtakings : {1, 2, 3}) {
            Open(Ramp(clipLength), AudioChannel::Entry::UnderWay);
            clipSeconds = 3;
            int left = overtakings;
            beforePlay = [&] {
                if (left-- > 0)
                    Step();
            };
            for (int i = 0; i < 20; ++i)
                Frame();
            beforePlay = nullptr;
            // The count ran on from 3 s at the device's clock's 0, and the clip is heard there.
            const double at = device->Clock() - 0.1;
            EXPECT_NEAR(HeardAt(at), (3 + at) * 1000, 1) << clipLength << " s clip, " << overtakings << " overtaken";
            EXPECT_NEAR(clipSeconds, 3 + 20 * frame, 1e-9) << clipLength << " s clip, " << overtakings << " overtaken";
        }
}

TEST_F(Channel, AStreamLetsGoOfEveryBufferWhateverBecomesOfIt) {
    // OpenAL gives out buffer names from 1 up, and takes them back when they are deleted.
    const auto held = [] {
        int count = 0;
        for (ALuint name = 1; name < 4096; ++name)
            count += alIsBuffer(name);
        return count;
    };
    AudioClip& clip = Ramp(10.5);
    Open(clip);
    int afterTheFirst = 0;
    for (int round = 0; round < 100; ++round) {
        controls = {1, 1, true, false};
        clipSeconds = 10.2;
        Frame(false); // waits for a frame at its own time
        Frame(false);
        for (int i = 0; i < 20; ++i) // starts, and loops over its end
            Frame();
        clipSeconds -= 0.05; // put out of step, and moved back
        for (int i = 0; i < 32; ++i)
            Frame();
        controls.paused = true;
        Frame();
        controls.paused = false;
        Frame();
        channel.emplace(*device, clip); // stopped, as a source is
        if (round == 0)
            afterTheFirst = held();
    }
    EXPECT_EQ(jumps.size(), 100u);
    EXPECT_EQ(held(), afterTheFirst);
    EXPECT_EQ(device->Failures(), 0);
}

/// The audio system on a device that the test mixes as a sound card would: in steps of one update, on its own clock,
/// which runs at `rate` against the game's. The game draws a picture every `pictureSeconds`, and computes the frames
/// that the time since the last one covers at once, each at its own place on the time line.
class OnACard : public Audio {
protected:
    struct Card {
        double rate = 1;
        double update = 1024.0 / AudioDevice::sampleRate; ///< seconds of the device's clock
        double pictureSeconds = 1.0 / 60;
        /// Back from the background, a sound server's stream may play on from earlier than its first steps show, take
        /// them later and later, and then catch up: at first this much later than where it plays on from, and that
        /// much more a second, until `catchesUpAfter` seconds after it is back.
        double lateWhenBack = 0;
        double laterBySecond = 0;
        double catchesUpAfter = 0;
    };
    struct Counted {
        double place;
        double seconds; ///< into the clip
        double clock;   ///< the card's, at the place
    };

    /// Plays a clip in the first frame at or after a moment, as the game does in a frame's update.
    struct Starter final : Component {
        AudioSource* music = nullptr;
        double at = 0; ///< on the game's clock
        void OnFrame() override {
            if (Time::Place() >= at && !music->IsPlaying())
                music->Play();
        }
    };

    /// On a new game, with the music due that many seconds after the card opens.
    void Attach(const Card& chosen, double musicAt = 0) {
        Restart();
        card = chosen;
        device = &AudioSystem::Instance().Attach(AudioDevice::OpenLoopback());
        opened = covered = Now();
        heard.clear();
        counted.clear();
        returns.clear();
        backAt = -INFINITY;
        Object& object = NewObject();
        music = &object.Add<AudioSource>();
        music->clip = Ramp(12);
        auto& starter = object.Add<Starter>();
        starter.music = music;
        starter.at = opened + musicAt;
    }
    double Now() const { return Time::Realtime(); }
    /// What the card's clock reads at that moment: where it stands while it stands, then on from there, either at its
    /// pace or catching up with where it would have been at `catchUp` times its pace, as a sound server let go does.
    double Due(double now) const {
        const double nominal = (now - opened) * card.rate;
        if (!stand || now < stand->from)
            return nominal;
        if (now < stand->until)
            return stand->clock;
        const double since = (now - stand->until) * card.rate;
        return stand->catchUp > 0 ? std::min(nominal, stand->clock + since * stand->catchUp) : stand->clock + since;
    }

    /// Real time passes, and the mixer mixes as it comes: its clock reads each step's end from then on.
    void Wait(double seconds) {
        const auto stepFrames = std::llround(card.update * rate);
        for (double waited = 0; waited < seconds - 1e-9;) {
            const double slice = std::min(0.0005, seconds - waited);
            EngineTest::device.clock->Advance(slice);
            waited += slice;
            const double back = Now() - backAt;
            const double late = back < card.catchesUpAfter ? card.lateWhenBack + card.laterBySecond * back : 0;
            while (static_cast<double>(std::ssize(heard) / 2 + stepFrames) / rate <= Due(Now() - late)) {
                const std::size_t mixed = heard.size();
                heard.resize(mixed + static_cast<std::size_t>(stepFrames) * AudioDevice::channelCount);
                device->Mix(std::span(heard).subspan(mixed));
            }
        }
    }

    /// Pictures until `seconds` after the device opened, each frame taking a millisecond; `beforeFrame` runs ahead of
    /// each frame, with its place.
    void Play(
        double seconds, const std::function<void(double)>& beforeFrame = [](double) {}) {
        constexpr double frame = 1.0 / Time::framesPerSecond;
        // A picture takes a little more or less time than the last, as on a real machine.
        std::minstd_rand jitter(7);
        std::uniform_real_distribution spread(0.9, 1.1);
        while (Now() < opened + seconds) {
            Wait(card.pictureSeconds * spread(jitter));
            for (; covered + frame <= Now() + 1e-9; covered += frame) {
                beforeFrame(covered + frame - opened);
                runtime->Frame(static_cast<float>(frame), covered + frame);
                Wait(0.001 * spread(jitter)); // the frame's own work
                if (const auto time = music->ClipTime(); time && *time > 0)
                    counted.push_back({covered + frame, *time, Due(covered + frame)});
            }
        }
    }

    /// A picture that takes that long, after which the game computes only so many frames and drops the rest of the
    /// time, so that it cannot carry the ship through an enemy.
    void Stall(double seconds, int framesKept) {
        Wait(seconds);
        covered = std::max(covered, Now() - framesKept / static_cast<double>(Time::framesPerSecond));
    }

    /// The window loses the focus after a picture that took `lastPicture`, and gets it back that much later. The card
    /// stands meanwhile where its last step left its clock. From the moment it is back it plays on from there: its next
    /// step a whole step later, as OpenAL's wave writer does, or where its steps would have fallen had it not stopped,
    /// as a sound server may; and so much earlier as the card's steps come late at first.
    void Background(double lastPicture, double seconds, bool takesUpItsSteps = false) {
        Wait(lastPicture);
        runtime->SetPaused(true);
        EngineTest::device.clock->Advance(seconds);
        const double stood = static_cast<double>(std::ssize(heard) / AudioDevice::channelCount) / rate;
        opened = (takesUpItsSteps ? opened + seconds : Now() - stood / card.rate) - card.lateWhenBack;
        returns.push_back((Now() - opened) * card.rate);
        backAt = Now();
        runtime->SetPaused(false);
        covered = Now() - 1.0 / Time::framesPerSecond; // the next picture covers a frame
    }

    /// Where the clip was heard when the device's clock read that, in seconds.
    double HeardAt(double clock) const {
        const auto frame = std::llround((clock + device->Latency()) * rate);
        return heard.at(static_cast<std::size_t>(frame) * AudioDevice::channelCount) / rampPerMillisecond / 1000;
    }
    /// The place in the clip where it was first heard: that of the first stretch of 10 ms that stands clear of the
    /// mixer's dither, of 1 either way, and rises as the ramp does. The ramp's first 1.5 ms lie within the dither, so a
    /// clip heard from its first sample is first heard there.
    double FirstHeard() const {
        constexpr int stretch = rate / 100;
        constexpr double slope = rampPerMillisecond * 1000 / rate; // per frame
        const auto frames = std::ssize(heard) / AudioDevice::channelCount;
        const auto at = [&](std::int64_t frame) {
            return heard[static_cast<std::size_t>(frame) * AudioDevice::channelCount];
        };
        for (std::int64_t first = 0; first + stretch <= frames; ++first) {
            if (at(first) < 3)
                continue;
            // The straight line laid through the stretch.
            double sumT = 0, sumX = 0, sumTT = 0, sumTX = 0;
            for (int i = 0; i < stretch; ++i) {
                const double x = at(first + i);
                sumT += i, sumX += x, sumTT += i * i, sumTX += i * x;
            }
            const double rise = (stretch * sumTX - sumT * sumX) / (stretch * sumTT - sumT * sumT);
            if (std::abs(rise / slope - 1) < 0.1)
                return (sumX - rise * sumT) / stretch / rampPerMillisecond / 1000;
        }
        return INFINITY;
    }
    /// How far what was heard stood from the count at each frame, at its place, from `from` seconds on: outside the
    /// quarter of a second after each return from the background, or, with `settling`, within it alone. Back from the
    /// background, a card that takes up its steps where it left them has played on from earlier than it was told to
    /// play again, which the line laid on its readings shows in a quarter of a second; until then, the count lies up
    /// to a step behind what is heard.
    double WorstGap(double from, bool settling = false) const {
        double worst = 0;
        const double end =
            static_cast<double>(std::ssize(heard) / AudioDevice::channelCount) / rate - device->Latency();
        const auto justBack = [&](double clock) {
            return std::ranges::any_of(returns, [&](double back) { return clock >= back && clock < back + 0.25; });
        };
        for (const auto& [place, seconds, clock] : counted)
            if (clock >= from * card.rate && clock < end && justBack(clock) == settling) {
                // A track begun again is heard from its start as the last one ends.
                worst = std::max(worst, std::abs(std::remainder(HeardAt(clock) - seconds, music->clip->Length())));
            }
        return worst;
    }
    /// The pitch at which the clip was heard, per second of the game's clock, over stretches of 25 ms, from the first
    /// stretch that is heard whole.
    std::vector<double> HeardPitches() const {
        constexpr int stretch = rate / 40;
        std::vector<double> pitches;
        const auto frames = std::ssize(heard) / AudioDevice::channelCount - std::llround(device->Latency() * rate);
        for (std::int64_t first = 0; first + stretch <= frames; first += stretch) {
            // The slope of a straight line laid through the stretch.
            double sumT = 0, sumX = 0, sumTT = 0, sumTX = 0;
            bool sounding = true;
            for (int i = 0; i < stretch; ++i) {
                const double t = static_cast<double>(i) / rate, x = HeardAt(static_cast<double>(first + i) / rate);
                sounding = sounding && x > 0;
                sumT += t, sumX += x, sumTT += t * t, sumTX += t * x;
            }
            if (sounding)
                pitches.push_back((stretch * sumTX - sumT * sumX) / (stretch * sumTT - sumT * sumT) * card.rate);
            else if (!pitches.empty())
                break;
        }
        return pitches;
    }

    /// What is heard may lie this far from the count: as far as the line laid through the clock's readings lies from
    /// the truth, and a little more while the trim closes a gap that it left.
    static constexpr double heardTolerance = 0.003;

    Card card;
    AudioSource* music = nullptr;
    AudioDevice* device = nullptr;
    double opened = 0;
    double covered = 0; ///< the end of the time that the frames have covered
    std::vector<std::int16_t> heard;
    std::vector<Counted> counted;
    std::vector<double> returns; ///< the card's clock, as it came back from the background
    double backAt = -INFINITY;   ///< on the game's clock, the last time
    /// While the card stays connected, its clock stands from one moment until another, on the game's clock.
    struct Stand {
        double from;
        double until;
        double clock; ///< where it stands
        double catchUp = 0;
    };
    std::optional<Stand> stand;
};

TEST_F(OnACard, AChangeOfPitchIsHeardAsItWasMadeAndTheMusicKeepsItsCount) {
    // The slow motion sets half speed and back at once; a crash eases the speed down and up. The steps come in the
    // first of the frames of a picture, which are computed late.
    const auto speedAt = [](double seconds) -> float {
        if (seconds >= 2.5 && seconds < 4.5)
            return 0.5f;
        if (seconds >= 5.5 && seconds < 6.5)
            return static_cast<float>(1 - 0.5 * (seconds - 5.5));
        if (seconds >= 6.5 && seconds < 7.5)
            return static_cast<float>(0.5 + 0.5 * (seconds - 6.5));
        return 1;
    };
    for (const double pictureSeconds : {1.0 / 60, 0.05, 0.09}) {
        Attach({.rate = 1, .update = 1024.0 / rate, .pictureSeconds = pictureSeconds});
        Play(9, [&](double seconds) { music->pitch = speedAt(seconds); });

        const auto pitches = HeardPitches();
        ASSERT_GT(pitches.size(), 300u) << pictureSeconds;
        // Beside the change, only the trim moves the pitch, by 0.3% at most, and the measure by as much again.
        EXPECT_GT(std::ranges::min(pitches), 0.5 * 0.99) << pictureSeconds;
        EXPECT_LT(std::ranges::max(pitches), 1 * 1.01) << pictureSeconds;
        // The line laid through the device's clock readings lies up to two milliseconds from the truth.
        EXPECT_LT(WorstGap(2), heardTolerance) << pictureSeconds;
        EXPECT_EQ(AudioSystem::Instance().Corrections(), 0) << pictureSeconds;
    }
}

TEST_F(OnACard, ATrackIsHeardFromItsFirstSampleAndItsCountWaitsForIt) {
    // Started in the first frame of a picture, computed late, or at once on a card whose clock is not yet known; and
    // with the sound effects turned off while one plays, as many players have them.
    struct Case {
        double musicAt;
        double pictureSeconds;
        bool effectsOff = false;
    };
    for (const auto [musicAt, pictureSeconds, effectsOff] :
         {Case{0, 1.0 / 60}, Case{0, 0.09}, Case{1.02, 1.0 / 60}, Case{1.02, 0.05}, Case{1.02, 0.09},
          Case{0, 0.09, true}, Case{1.02, 0.05, true}}) {
        Attach({.rate = 1, .update = 1024.0 / rate, .pictureSeconds = pictureSeconds}, musicAt);
        if (effectsOff) {
            music->group = MixerGroup::Music;
            AudioMixer::Instance().SetDecibels("SFXVolume", -INFINITY);
            auto& effect = NewObject().Add<AudioSource>();
            effect.clip = Steady("hum", 1);
            effect.loop = true;
            effect.Play();
        }
        const auto what = testing::Message() << musicAt << " with pictures every " << pictureSeconds << " s"
                                             << (effectsOff ? ", the effects off" : "");
        Play(musicAt + 2);
        EXPECT_LT(FirstHeard(), 0.002) << what;
        EXPECT_LT(WorstGap(musicAt + 1), heardTolerance) << what;
        EXPECT_EQ(AudioSystem::Instance().Corrections(), 0) << what;
    }
}

TEST_F(OnACard, TheMusicPlaysOnThroughAStallWhoseTimeTheGameDrops) {
    for (const double pictureSeconds : {1.0 / 60, 0.05}) {
        Attach({.rate = 1, .update = 1024.0 / rate, .pictureSeconds = pictureSeconds});
        Play(3);
        Stall(0.15, 4);
        Play(5);
        Stall(0.09, 2);
        Play(7);
        EXPECT_EQ(AudioSystem::Instance().Corrections(), 0) << pictureSeconds;
        EXPECT_LT(WorstGap(2), heardTolerance) << pictureSeconds;
    }
}

TEST_F(OnACard, TheMusicKeepsItsCountOnACardThatRunsFastOrSlow) {
    struct Case {
        double rate;
        double update; ///< milliseconds
        double pictureSeconds;
    };
    for (const auto [cardRate, update, pictureSeconds] :
         {Case{0.995, 23.2, 1.0 / 60}, Case{1.005, 23.2, 1.0 / 60}, Case{1 - 2e-4, 50, 1.0 / 60}, Case{1.005, 5, 0.05},
          Case{0.995, 23.2, 0.05}, Case{0.995, 50, 0.09}}) {
        Attach({.rate = cardRate, .update = update / 1000, .pictureSeconds = pictureSeconds});
        Play(11);
        // Steps as long as 50 ms lay the line more slowly, as the time line's own tests say.
        EXPECT_LT(WorstGap(update >= 40 ? 10 : 3), heardTolerance)
            << cardRate << " with updates of " << update << " ms";
        EXPECT_EQ(AudioSystem::Instance().Corrections(), 0) << cardRate << " with updates of " << update << " ms";
    }
}

TEST_F(OnACard, BackFromTheBackgroundTheMusicPlaysOnWhereItStopped) {
    // The window goes to the background after a picture that took 0.1 s, up to a step of the mixer after the card's
    // last, and the card stands while it is away. At twenty-five pictures a second; and at sixty, whose readings lay
    // the line again within a second where the card takes up its steps earlier than it was told to play again.
    for (const bool takesUpItsSteps : {false, true})
        for (const double away : {0.2, 0.7, 3.0}) {
            Attach({.rate = 1 + 2e-4, .update = 1024.0 / rate, .pictureSeconds = takesUpItsSteps ? 1.0 / 60 : 0.04});
            Play(3);
            Background(0.1, away, takesUpItsSteps);
            Play(5);
            Background(0.1, away, takesUpItsSteps);
            Play(7);
            const auto what = testing::Message() << away << " s away, on a card that "
                                                 << (takesUpItsSteps ? "takes up its steps" : "steps anew");
            EXPECT_LT(WorstGap(2), heardTolerance) << what;
            // In the quarter of a second after each return, a card that takes up its steps is heard up to a step
            // ahead of the count, until the line shows where it took them up.
            EXPECT_LT(WorstGap(2, true), heardTolerance + (takesUpItsSteps ? card.update : 0)) << what << ", just back";
            EXPECT_EQ(AudioSystem::Instance().Corrections(), 0) << what;
        }
}

TEST_F(OnACard, BackFromTheBackgroundTheMusicIsNotMovedWhenTheCardCatchesUpSecondsLater) {
    // As PulseAudio's stream was measured to do after a return: its first steps come late, then later by some
    // milliseconds a second, and 0.3 to 2.6 s later it catches up by 2 to 10 ms. The line laid on its readings rises
    // then, and the counts with it: the card played on from that much earlier than its first steps showed. Until it
    // catches up, the count lags what is heard by as much; a quarter of a second after, by no more than ever.
    for (const double late : {0.007, 0.012})
        for (const double catchesUpAfter : {1.3, 3.0}) {
            Attach({.rate = 1,
                    .update = 1024.0 / rate,
                    .pictureSeconds = 1.0 / 60,
                    .lateWhenBack = late,
                    .laterBySecond = 0.0035,
                    .catchesUpAfter = catchesUpAfter});
            Play(2);
            Background(0.1, 0.5);
            Play(6);
            Background(0.1, 2);
            Play(11.5);
            const auto what = testing::Message()
                              << late * 1000 << " ms late, caught up after " << catchesUpAfter << " s";
            EXPECT_LT(WorstGap(returns.back() + catchesUpAfter + 0.25), heardTolerance) << what;
            EXPECT_EQ(AudioSystem::Instance().Corrections(), 0) << what;
            log.Take("The sound card's clock jumped"); // by as much as the steps came late, beyond 8 ms
        }
}

/// The OpenAL buffers that exist. OpenAL gives out their names from 1 up, and takes them back when they are deleted.
int BuffersHeld() {
    int count = 0;
    for (ALuint name = 1; name < 4096; ++name)
        count += alIsBuffer(name);
    return count;
}

TEST_F(OnACard, ForTheMinutesThatItsClockStandsNothingPlaysAndTheMusicJoinsItWhereItsCountHasGotTo) {
    // A sound server stopped for ten minutes: its stream stays connected, and its clock stands. Let go, it plays on
    // from there, or catches up with where it would have been, as PulseAudio's null output does. The music is a
    // stream that loops, one that ends while the clock stands and is begun again, as the music player does, or a clip
    // in memory that loops.
    constexpr double minute = 60;
    struct Case {
        double clipSeconds;
        bool loop;
        double catchUp;
    };
    for (const auto [clipSeconds, loop, catchUp] : {Case{12, true, 0}, Case{12, true, 250}, Case{12, false, 0},
                                                    Case{12, false, 250}, Case{5, true, 0}, Case{5, true, 250}}) {
        Attach({.rate = 1 + 2e-4, .update = 1024.0 / rate, .pictureSeconds = 1.0 / 60});
        music->clip = Ramp(clipSeconds);
        music->loop = loop;
        Play(10);
        counted.reserve(counted.size() + static_cast<std::size_t>(11 * minute * Time::framesPerSecond));
        const auto what = testing::Message() << clipSeconds << " s clip" << (loop ? " that loops" : "")
                                             << ", on a card that " << (catchUp > 0 ? "catches up" : "plays on");
        stand = Stand{Now(), Now() + 10 * minute, Due(Now()), catchUp};
        Play(10 + minute);
        const auto held = static_cast<std::ptrdiff_t>(HeldOnTheHeap());
        Play(10 + 10 * minute);
        if (held == 0)
            fmt::print("The heap is not checked: this allocator does not tell what it holds\n");
        else
            EXPECT_LT(static_cast<std::ptrdiff_t>(HeldOnTheHeap()) - held, 64 * 1024)
                << "bytes held for nine more minutes of a clock that stands, " << what;
        EXPECT_EQ(BuffersHeld(), clipSeconds > 10 ? 0 : 1)
            << "buffers of OpenAL's, of which a clip in memory keeps one, " << what;

        // Once it runs at its pace again, the music is heard where its count has got to, within a second.
        const double back = catchUp > 0 ? 10 * minute / (catchUp - 1) : 0;
        Play(10 + 10 * minute + back + 3);
        EXPECT_LT(WorstGap((Due(stand->until + back + 1)) / card.rate), heardTolerance) << what;
        EXPECT_EQ(AudioSystem::Instance().Corrections(), 0) << what;
        EXPECT_EQ(log.Take("The sound card's clock stood still for 600."), 1) << what;
        EXPECT_EQ(log.Take("The sound card's clock"), 0) << what << ": one line";
        stand.reset();
    }
}

TEST_F(OnACard, ACardThatStandsAtItsFirstStepsUntilItPullsThemIsJoinedWhereTheCountHasGotTo) {
    // A sound server started again while the music plays: the card found mixes three steps as it opens, and its clock
    // stands there until its output pulls them, for up to a second and a half. Heard once it has pulled for a second,
    // the music lies where its count has got to.
    for (const double standsFor : {0.5, 1.0, 1.56}) {
        Attach({.rate = 1 + 2e-4, .update = 1024.0 / rate, .pictureSeconds = 1.0 / 60});
        Play(3);
        AudioSystem::Instance().Detach();
        device = &AudioSystem::Instance().Attach(AudioDevice::OpenLoopback());
        opened = Now();
        heard.clear();
        counted.clear();
        stand = Stand{opened, opened + standsFor, 3 * card.update};
        Play(standsFor + 3);
        EXPECT_LT(WorstGap(Due(stand->until + 1) / card.rate), heardTolerance) << standsFor << " s standing";
        EXPECT_EQ(AudioSystem::Instance().Corrections(), 0) << standsFor << " s standing";
        stand.reset();
    }
}

TEST_F(OnACard, BeyondHalfAPercentTheLogSaysSoAndTheMusicFollowsByJumps) {
    Attach({.rate = 1.01, .update = 1024.0 / rate, .pictureSeconds = 1.0 / 60});
    Play(11.5);
    EXPECT_EQ(log.Take("runs 1.00% faster than the computer's"), 1);
    // Half of the percent is made up for by the pitch, as much as is not heard, and the trim and the jumps follow.
    EXPECT_GT(AudioSystem::Instance().Corrections(), 0);
    EXPECT_LT(WorstGap(2), 0.015);
    log.Take("was moved back");
}

/// The sound card of these tests is OpenAL's wave writer, whose file lies in a folder that a test makes and takes
/// away. OpenAL reads its settings once, when it is first used, so they are set as the tests start.
class WaveWriter {
public:
    WaveWriter() {
        std::filesystem::create_directories(folder);
        // The mixer steps every 2048 samples, 46 ms, twice as far apart as by default: a reading between two steps
        // may lag the first by much.
        std::ofstream(folder / "openal.conf")
            << "[general]\nperiod_size = 2048\n[wave]\nfile = " << File().string() << "\n";
        setenv("ALSOFT_DRIVERS", "wave", 1);
        setenv("ALSOFT_CONF", (folder / "openal.conf").c_str(), 1);
    }
    ~WaveWriter() { std::filesystem::remove_all(folder); }
    WaveWriter(const WaveWriter&) = delete;

    /// Where the card writes what it plays; it can be opened while its folder exists.
    std::filesystem::path File() const { return folder / "card" / "heard.wav"; }

private:
    std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("halcyn-card-{}", getpid());
};
const WaveWriter waveWriter;

/// A new game whose output is the sound card.
class SoundCard : public Audio {
protected:
    SoundCard() {
        std::filesystem::remove_all(waveWriter.File().parent_path());
        NewGame();
    }
    ~SoundCard() {
        // The card's clock is read on a thread of the game's until the game ends.
        if (runtime)
            runtime->Quit();
        runtime.reset();
        fedClock = nullptr;
        lackedExtension.clear();
    }
    void NewGame() {
        runtime->Quit();
        runtime.reset();
        Platform::Services services = device.Open(dataFolder.Path(), 1);
        services.audioOutput = Platform::AudioOutput::SoundCard;
        runtime.emplace(std::move(services));
    }
    static const AudioDevice* Card() { return AudioSystem::Instance().Device(); }
    /// From now on the card's clock is `fed`, which opens at this moment of the game's clock.
    void Feed(double rate, double step) {
        fed.emplace(*device.clock, rate, step);
        fedClock = &*fed;
    }
    /// Pictures some `apart` seconds apart for that long, on the game's clock, each `phase` of a step of the fed clock
    /// after the step before. Between them the time moves on from step to step, and waits just after each for a
    /// reading on a thread of the game's, which is taken however busy the machine is.
    void PicturesWithEveryStepRead(double seconds, double apart, double phase) {
        constexpr double frame = 1.0 / Time::framesPerSecond;
        const double until = Time::Realtime() + seconds;
        for (;;) {
            double picture = fed->StepAfter(Time::Realtime() + apart) - (1 - phase) * fed->StepLength();
            if (picture - frame < Time::Realtime())
                picture += fed->StepLength();
            if (picture > until)
                return;
            for (double step = fed->StepAfter(Time::Realtime()); step < picture - frame;
                 step = fed->StepAfter(Time::Realtime())) {
                device.clock->Advance(step + 1e-6 - Time::Realtime());
                WaitForAReading();
            }
            device.clock->Advance(picture - frame - Time::Realtime());
            Frames();
        }
    }
    /// Until a thread of the game's has read the fed clock once more. One that has not read it in a minute is taken
    /// for none, and not waited for again.
    void WaitForAReading() {
        const int before = fed->ReadsElsewhere();
        for (const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
             !readerGone && fed->ReadsElsewhere() == before;
             std::this_thread::sleep_for(std::chrono::microseconds(100)))
            readerGone = std::chrono::steady_clock::now() > until;
    }
    std::optional<FedClock> fed;
    bool readerGone = false;
    /// Frames at their pace, while the card's mixer runs on the computer's clock.
    void RealFrames(double seconds) {
        for (double waited = 0; waited < seconds; waited += 1.0 / Time::framesPerSecond) {
            std::this_thread::sleep_for(std::chrono::microseconds(1'000'000 / Time::framesPerSecond));
            Frames();
        }
    }
    /// Frames at their pace until `done`, for what the card's thread does in its own time: as long as that takes, up to
    /// a minute.
    void RealFramesUntil(const std::function<bool()>& done) {
        for (const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
             !done() && std::chrono::steady_clock::now() < until;)
            RealFrames(1.0 / Time::framesPerSecond);
    }
    /// As the game's main loop runs on a slow machine, for that long: before each picture, the frames that the time
    /// since the last one covers, each at its own place, each followed by `afterFrame`; then `drawing` seconds spent
    /// drawing it.
    void Pictures(
        double seconds, double drawing, const std::function<void()>& afterFrame = [] {}) {
        constexpr double frame = 1.0 / Time::framesPerSecond;
        if (covered == 0)
            covered = Time::Realtime();
        for (const double until = Time::Realtime() + seconds; Time::Realtime() < until;) {
            for (; covered + frame <= Time::Realtime(); covered += frame) {
                runtime->Frame(static_cast<float>(frame), covered + frame);
                afterFrame();
            }
            std::this_thread::sleep_for(std::chrono::duration<double>(drawing));
        }
    }
    double covered = 0; ///< the end of the time that the frames have covered, on the game's clock
};

/// The samples that the card has written so far, its channels interleaved, on the scale of a clip's 16 bits. The
/// writer gives its file's sizes only as it closes it: until then its samples run to the end of the file.
std::vector<double> WrittenByTheCard() {
    std::ifstream file(waveWriter.File(), std::ios::binary);
    const auto number = [&](int bytes) {
        std::uint32_t value = 0;
        file.read(reinterpret_cast<char*>(&value), bytes);
        return value;
    };
    std::string id(4, ' ');
    const auto chunk = [&] { // its id, and its size
        file.read(id.data(), 4);
        return number(4);
    };
    chunk();
    EXPECT_EQ(id, "RIFF");
    file.read(id.data(), 4);
    EXPECT_EQ(id, "WAVE");
    std::uint32_t format = 0, bits = 0, size = 0;
    for (size = chunk(); file && id != "data"; size = chunk()) {
        const auto next = file.tellg() + static_cast<std::streamoff>(size + size % 2);
        if (id == "fmt ") {
            format = number(2);
            EXPECT_EQ(number(2), AudioDevice::channelCount);
            file.ignore(10); // the rate, and the bytes per second and per frame
            bits = number(2);
            if (format == 0xFFFE) { // an extended format, which tells its own in the first bytes of its kind
                file.ignore(8);
                format = number(2);
            }
        }
        file.seekg(next);
    }
    EXPECT_TRUE(file) << "a data chunk";
    std::vector<double> samples;
    if (format == 3 && bits == 32)
        for (float sample = 0; samples.size() * 4 < size && file.read(reinterpret_cast<char*>(&sample), 4);)
            samples.push_back(sample * 32768);
    else if (format == 1 && bits == 16)
        for (std::int16_t sample = 0; samples.size() * 2 < size && file.read(reinterpret_cast<char*>(&sample), 2);)
            samples.push_back(sample);
    else
        ADD_FAILURE() << "format " << format << " of " << bits << " bits";
    // The last frame may be written only in part.
    samples.resize(samples.size() - samples.size() % AudioDevice::channelCount);
    return samples;
}

/// Frames of the steady tone at its level that the card wrote; none until its file holds a tenth of a second, and
/// so its header.
int ToneWritten() {
    std::error_code absent;
    const auto size = std::filesystem::file_size(waveWriter.File(), absent);
    if (absent || size <= AudioDevice::sampleRate / 10 * AudioDevice::channelCount * 2)
        return 0;
    const std::vector<double> written = WrittenByTheCard();
    int count = 0;
    for (std::size_t first = 0; first < written.size(); first += AudioDevice::channelCount)
        count += std::ranges::all_of(std::span(written).subspan(first, AudioDevice::channelCount),
                                     [](double sample) { return std::abs(sample - 8000) < 80; });
    return count;
}

TEST_F(SoundCard, ALostCardIsLetGoAndTheSoundComesBackWhenOneOpens) {
    const auto card = waveWriter.File().parent_path();
    Frames();
    EXPECT_EQ(Card(), nullptr) << "none at launch";
    EXPECT_EQ(log.Take("No sound card"), 1);
    auto& tone = NewObject().Add<AudioSource>();
    tone.clip = Steady("tone", 5);
    tone.loop = true;
    tone.Play();
    Seconds(2.5);
    EXPECT_EQ(log.Take("sound card"), 0) << "the attempts are quiet";

    // A card that fails at its first writes, as one does that is pulled out while it plays.
    std::filesystem::create_directories(card);
    std::filesystem::create_symlink("/dev/full", waveWriter.File());
    Seconds(0.6);
    EXPECT_EQ(log.Take("A sound card opened"), 1);
    RealFramesUntil([] { return Card() == nullptr; });
    EXPECT_EQ(Card(), nullptr);
    EXPECT_EQ(log.Take("The sound card went away"), 1);
    Seconds(2);
    EXPECT_EQ(log.Take("sound card"), 0) << "once said";

    std::filesystem::remove(waveWriter.File());
    Seconds(1.1);
    ASSERT_NE(Card(), nullptr);
    EXPECT_EQ(log.Take("A sound card opened"), 1);
    // The tone is heard again, at its level, for a tenth of a second at least.
    RealFramesUntil([&] { return Card() == nullptr || ToneWritten() > rate / 10; });
    ASSERT_NE(Card(), nullptr);
    EXPECT_TRUE(Card()->Connected());
    EXPECT_THAT(AudioSystem::Instance().Playing(), ElementsAre("tone"));
    EXPECT_GT(ToneWritten(), rate / 10);
}

TEST_F(SoundCard, ACardWhoseClockStoodForMinutesIsOpenedAfreshOnceItMovesOn) {
    // A sound server stopped for ten minutes keeps its stream connected, and the card's clock stands. Let go, the
    // server would take what it missed in a rush, which the game's process would mix and partly keep.
    std::filesystem::create_directories(waveWriter.File().parent_path());
    Feed(1 + 2e-4, 1024.0 / rate);
    NewGame();
    auto& tone = NewObject().Add<AudioSource>();
    tone.clip = Steady("tone", 5);
    tone.loop = true;
    tone.Play();
    Seconds(1);
    ASSERT_NE(Card(), nullptr);
    fed->Stand();
    Seconds(1);
    Step(599);
    EXPECT_EQ(log.Take("sound card"), 0) << "while it stands";

    fed->Resume();
    Seconds(0.1);
    EXPECT_EQ(log.Take("The sound card's clock stood still for 600.0 s: it is opened again"), 1);
    EXPECT_EQ(log.Take("sound card"), 0) << "one line";
    RealFramesUntil([&] { return Card() == nullptr || ToneWritten() > rate / 10; });
    ASSERT_NE(Card(), nullptr);
    EXPECT_GT(ToneWritten(), rate / 10) << "frames of the tone on the card opened afresh";
    EXPECT_THAT(AudioSystem::Instance().Playing(), ElementsAre("tone"));
}

/// While it lives, no file of the process's may grow beyond a size: a write that would goes wrong, instead of ending
/// the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before);
        ignored = std::signal(SIGXFSZ, SIG_IGN);
        Set(bytes);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, ignored);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;

    void Set(rlim_t bytes) {
        rlimit limit = before;
        limit.rlim_cur = std::min(bytes, before.rlim_max);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    void Lift() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
    void (*ignored)(int) = SIG_DFL;
};

TEST_F(SoundCard, ACardLostAndFoundAgainPlaysTheMusicWhereItsClockHasGotTo) {
    device.clock->FollowRealTime();
    std::filesystem::create_directories(waveWriter.File().parent_path());
    AudioClip& clip = Ramp(12);
    // Each card fails to write, and is lost, once its file holds some 0.7 s of what it played.
    FileSizeLimit limit(250'000);
    NewGame();
    Frames();
    ASSERT_NE(Card(), nullptr);
    auto& music = NewObject().Add<AudioSource>();
    music.clip = clip;
    music.loop = true;
    music.Play();
    // Twenty-five pictures a second, each frame at its own place. From the moment it is first heard, the music's count
    // runs on with the time, whatever becomes of the card.
    std::optional<std::pair<double, double>> first; ///< a place, and the count there
    int openings = 0;
    double openedAt = 0, start = 0; ///< where the last card's clock read 0
    bool open = true;
    std::vector<std::pair<double, double>> counted; ///< since the last opening
    for (const double until = Time::Realtime() + 14; Time::Realtime() < until && openings < 3;)
        Pictures(0.1, 0.04, [&] {
            if (!first && *music.ClipTime() > 0)
                first.emplace(Time::Place(), *music.ClipTime());
            if (open != (Card() != nullptr) && (open = !open)) {
                ++openings;
                openedAt = Time::Place();
                counted.clear();
                if (openings == 3)
                    limit.Lift(); // the last one lasts
            }
            counted.emplace_back(Time::Place(), *music.ClipTime());
        });
    ASSERT_EQ(openings, 3);
    Pictures(1, 0.04, [&] {
        if (Time::Place() - openedAt < 0.3)
            start = AudioSystem::Instance().Timeline().PlaceOf(0);
        counted.emplace_back(Time::Place(), *music.ClipTime());
    });
    EXPECT_EQ(log.Take("The sound card went away"), 3);
    EXPECT_EQ(log.Take("A sound card opened"), 3);
    ASSERT_TRUE(first);

    // Where it would have been had the card stayed.
    const auto& [place, seconds] = counted.back();
    EXPECT_NEAR(std::remainder(seconds - first->second - (place - first->first), clip.Length()), 0, 0.005);
    // Heard there once the stream joined the music, a little after the card opened. The card plays its samples on the
    // computer's clock from the moment it opened, however late it mixes them: the line laid by the time the stream
    // joins, at the rate expected, puts its first sample.
    const std::vector<double> heard = WrittenByTheCard();
    double worst = 0;
    int compared = 0;
    for (const auto& [at, count] : counted) {
        const auto sample = std::llround((at - start) * rate) * AudioDevice::channelCount;
        if (at - openedAt < 0.4 || sample >= std::ssize(heard) - rate / 10)
            continue;
        ++compared;
        const double gap = std::remainder(
            heard[static_cast<std::size_t>(sample)] / rampPerMillisecond / 1000 + 0.001 - count, clip.Length());
        worst = std::max(worst, std::abs(gap));
    }
    EXPECT_GT(compared, 5);
    // As far as the line laid by then lies from the card's clock, some milliseconds on a machine busy with other tests.
    EXPECT_LT(worst, 0.005);
    EXPECT_EQ(AudioSystem::Instance().Corrections(), 0);
}

TEST_F(SoundCard, TheClockIsReadBetweenPicturesSoThatFewOfThemStillLayTheLine) {
    std::filesystem::create_directories(waveWriter.File().parent_path());
    Feed(1 + 2e-4, 1024.0 / rate);
    NewGame();
    Frames();
    ASSERT_NE(Card(), nullptr);
    // Two pictures a second, whose own readings of the clock all lag it by half a step: alone, they lay the line as
    // low, 11.6 ms.
    PicturesWithEveryStepRead(4, 0.5, 0.5);
    const DeviceTimeline& line = AudioSystem::Instance().Timeline();
    const double now = Time::Realtime();
    EXPECT_NEAR(line.ClockAt(now), fed->Truth(now), 0.001);
    EXPECT_NEAR(line.Rate(), 1 + 2e-4, 1e-4);
}

TEST_F(SoundCard, BackFromTheBackgroundTheLineIsLaidAgainOnWhatIsReadFromThen) {
    std::filesystem::create_directories(waveWriter.File().parent_path());
    Feed(1 + 2e-4, 1024.0 / rate);
    NewGame();
    Frames();
    ASSERT_NE(Card(), nullptr);
    PicturesWithEveryStepRead(1, 0.1, 0.3);
    // The card is suspended, and its clock stands, while the game is in the background.
    runtime->SetPaused(true);
    device.clock->Advance(0.7);
    runtime->SetPaused(false);
    // Then two pictures a second, whose own readings lay no line to within milliseconds.
    PicturesWithEveryStepRead(3, 0.5, 0.5);
    EXPECT_EQ(log.Take("The sound card's clock"), 0) << "no jump";
    const DeviceTimeline& line = AudioSystem::Instance().Timeline();
    const double now = Time::Realtime();
    EXPECT_NEAR(line.ClockAt(now), fed->Truth(now), 0.001);
}

TEST_F(SoundCard, WithoutAnExtensionThatItNeedsTheGameRunsSilentAndSaysWhich) {
    std::filesystem::create_directories(waveWriter.File().parent_path());
    for (const char* extension : {"ALC_SOFT_device_clock", "ALC_SOFT_pause_device", "ALC_EXT_disconnect",
                                  "AL_SOFT_source_latency", "AL_SOFT_direct_channels"}) {
        lackedExtension = extension;
        NewGame();
        Frames();
        EXPECT_EQ(Card(), nullptr) << extension;
        EXPECT_EQ(log.Take(fmt::format("No sound card (OpenAL lacks {})", extension)), 1) << extension;
        log.Clear();
    }
    lackedExtension.clear();
    Seconds(3.1);
    EXPECT_NE(Card(), nullptr) << "an OpenAL that has them all";
    EXPECT_EQ(log.Take("A sound card opened"), 1);

    // The driver mixes into memory, or does not run.
    lackedExtension = "ALC_SOFT_loopback";
    EXPECT_THROW(AudioDevice::OpenLoopback(), std::runtime_error);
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
