/*
 * Checks the music clock, the rhythm events that hang on it, and the tracks that are shipped.
 * MusicPlayer counts bars, beats and eighths of the playing clip and keeps the place as one bit in
 * a window of two bars; a rhythm is a mask over that window and fires when its bit comes up. Most
 * cases use silent clips at 120 bpm, so a beat lasts 0.5 s and a 4/4 bar 2 s. The last case
 * records the real mix and looks for the drum in it.
 */
#include "engine/assets/assets.h"
#include "presentation/audio_fixture.h"
#include "presentation/music/music_data.h"
#include "presentation/music/music_events.h"
#include "presentation/music/music_launcher.h"
#include "presentation/music/music_player.h"

#include <bit>

namespace Morvale::Halcyn::Testing {
namespace {

using namespace Presentation;
using enum TimeSignature;
using testing::ElementsAre;

class Music : public AudioFixture {
protected:
    /// A silent clip at 120 bpm.
    MusicClip& Clip(std::string name, int bars = 100, TimeSignature signature = _4_4, int anacrusis = 0) {
        // The clips live in a deque because its emplace_back leaves references to earlier elements
        // valid; a case may hold several at once.
        MusicClip& clip = clips.emplace_back();
        clip.name = std::move(name);
        clip.signature = signature;
        clip.anacrusis = anacrusis;
        clip.totalLength = bars;
        return clip;
    }

    /// "bar.beat.eighth" of each time that the rhythm fires.
    std::vector<std::string> Firings(Rythm rythm, double seconds) {
        std::vector<std::string> firings;
        const auto note = [&] {
            firings.push_back(fmt::format("{}.{}.{}", MusicPlayer::Bar(), MusicPlayer::Beat(), MusicPlayer::Eighth()));
        };
        const auto event = MusicEvents::Add(owner, note, rythm);
        Seconds(seconds);
        // The callback writes into a local vector, so the event has to end before this returns.
        event->Abort();
        return firings;
    }

    std::deque<MusicClip> clips;
};

TEST_F(Music, EveryMaskFitsItsWindow) {
    for (const TimeSignature signature : {_2_4, _3_4, _4_4, _5_4, _6_4, _7_4, _6_8, _9_8, _12_8}) {
        const MusicClip& clip = Clip("clip", 1, signature);
        const auto mask = [&](Rythm rythm) { return RythmConverter::Get(signature, rythm); };
        // Eighths in one bar. The window has twice as many bits, the highest for the first eighth:
        // in 4/4 a bar is 8, the first bar starts at bit 15 and the second at bit 7.
        const int bar = clip.BeatCount() * clip.EighthCount();
        EXPECT_EQ(mask(Rythm::OnFirstBar), 1u << (2 * bar - 1));
        EXPECT_EQ(mask(Rythm::EachBar), mask(Rythm::OnFirstBar) | mask(Rythm::OnSecondBar));
        EXPECT_EQ(mask(Rythm::OnSecondBar), 1u << (bar - 1));
        EXPECT_EQ(std::popcount(mask(Rythm::EachBeat)), 2 * clip.BeatCount());
        // The off-beat is the last eighth of a beat, so the shift is 1 where a beat has two
        // eighths and 2 where it has three.
        EXPECT_EQ(mask(Rythm::EachOffBeat), mask(Rythm::EachBeat) >> (clip.EighthCount() - 1));
    }
    // 43690 is 1010101010101010, every other eighth of 16. The 9/8 window has 18 bits, and 16448
    // sets bits 14 and 6, the eighths 4 and 12, or 1.2.1 and 2.1.3. The 12/8 window has 24, and
    // 262176 sets bits 18 and 5, or 1.2.3 and 2.3.1.
    EXPECT_EQ(RythmConverter::Get(_4_4, Rythm::EachBeat), 43690u);
    EXPECT_EQ(RythmConverter::Get(_9_8, Rythm::Each4thBeat), 16448u);
    EXPECT_EQ(RythmConverter::Get(_12_8, Rythm::EachOnebeforeLastBeat), 262176u);
}

TEST_F(Music, RhythmsFireOnTheirEighths) {
    const struct {
        TimeSignature signature;
        int anacrusis;
        Rythm rythm;
        double seconds;
        std::vector<std::string> expected;
    } cases[] = {
        {_4_4, 0, Rythm::EachBeat, 2.1, {"1.2.1", "1.3.1", "1.4.1", "2.1.1"}},
        {_4_4, 0, Rythm::OnFirstBar, 8.1, {"3.1.1", "5.1.1"}},
        {_4_4, 2, Rythm::OnFirstBar, 5.1, {"1.1.1", "3.1.1"}},
        {_4_4, 2, Rythm::EachOffBeat, 1.6, {"1.1.2"}},
        {_7_4, 0, Rythm::EachLastBeat, 7.1, {"1.7.1", "2.7.1"}},
        {_6_8, 0, Rythm::EachOffBeat, 1.1, {"1.1.3", "1.2.3"}},
        {_9_8, 0, Rythm::Each4thBeat, 3.1, {"1.2.1", "2.1.3"}},
        {_12_8, 0, Rythm::EachOnebeforeLastBeat, 4.1, {"1.2.3", "2.3.1"}},
    };
    // The eighth on which a clip starts does not fire, so the first case begins with 1.2.1. With a
    // pickup of two beats, bar 1 starts after 1 s and does fire: 1.1.1 then, 3.1.1 two bars later
    // at 5 s. The pickup's own off-beats stay silent.
    for (const auto& entry : cases) {
        MusicPlayer::Play(Clip("clip", 100, entry.signature, entry.anacrusis));
        EXPECT_EQ(Firings(entry.rythm, entry.seconds), entry.expected);
    }
}

TEST_F(Music, TheClockStandsWhilePausedAndCatchesUpAfterALongFrame) {
    MusicPlayer::Play(Clip("clip"));
    EXPECT_EQ(MusicPlayer::PositionString(), "1000000000000000");
    MusicPlayer::TogglePause();
    Seconds(1);
    MusicPlayer::TogglePause();
    // One frame of 1.6 s holds six whole eighths of 0.25 s. The clock does not jump there at once:
    // it stands on beat 2 after the step and reaches the seventh eighth in the frames that follow.
    // The second spent paused adds nothing.
    Step(1.6);
    EXPECT_EQ(MusicPlayer::Beat(), 2);
    Frames(6);
    EXPECT_EQ(MusicPlayer::PositionString(), "0000001000000000");
}

TEST_F(Music, AClipStartedEarlyInALongFrameDoesNotCountThatFrame) {
    // The event comes due inside the long frame, so the clip starts there. Had the 0.6 s counted,
    // the clock would be two eighths on; it is still on the first, the top bit of 16.
    TimeEvent(
        owner, [&] { MusicPlayer::Play(Clip("clip")); }, 0);
    Step(0.6);
    ASSERT_TRUE(MusicPlayer::IsPlaying());
    Frames(5);
    EXPECT_EQ(MusicPlayer::Position(), 1u << 15);
}

TEST_F(Music, TheClockWaitsWhileASoundCardHoldsATrackBackToBeHeardFromItsStart) {
    // A card whose mixer has not moved yet, as one that has just opened: a stream waits for its clock to be known.
    AudioSystem::Instance().Attach(AudioDevice::OpenLoopback());
    TimeEvent(
        owner, [] { MusicPlayer::Play(MusicClip::Load("afterglow")); }, 0);
    const auto& player = MusicPlayer::Player();
    Seconds(0.2);
    EXPECT_EQ(player.source->PlaybackTime(), 0);
    EXPECT_EQ(player.TimeSinceLastBeat(), 0) << "the clock holds with the track";
    Seconds(0.5);
    // Beat counts from 1, so the sum exceeds 1 as soon as the clock has moved at all.
    EXPECT_GT(player.TimeSinceLastBeat() + player.Beat(), 1) << "but not for ever";
    // Once both move, the track's playback time must equal the clock's: the whole beats behind it
    // plus the time since the last one.
    EXPECT_NEAR(player.source->PlaybackTime(),
                player.TimeSinceLastBeat() + (player.Beat() - 1) * MusicPlayer::CurrentMusic()->BeatDuration(), 1e-4);
}

TEST_F(Music, TempoIsCheckedAndNeedsAClip) {
    MusicPlayer::SetBpm(50);
    MusicPlayer::SetSpeed(2);
    EXPECT_EQ(MusicPlayer::Speed(), 1);

    MusicPlayer::Play(Clip("clip"));
    // The range is 10 to 300. NAN needs a case of its own because each ordering comparison with it
    // is false, so a check for too low or too high alone would let it pass.
    for (const float bpm : {9.99f, 300.01f, NAN})
        EXPECT_THROW(MusicPlayer::SetBpm(bpm), std::out_of_range);
    MusicPlayer::SetBpm(300);
    // The clip's own tempo is 120, so 300 bpm is a pitch of 2.5.
    EXPECT_EQ(MusicPlayer::Instance().source->pitch, 2.5f);

    // A speed of 0 is refused with a warning and the tempo stays at 300: a beat lasts 0.2 s, so
    // 0.3 s later the second one is running. At 120 it would still be the first.
    MusicPlayer::ChangeSpeed(0, 0);
    Seconds(0.3);
    EXPECT_EQ(log.Take("slower than 10"), 1);
    EXPECT_EQ(MusicPlayer::Beat(), 2);
}

TEST_F(Music, SlowMotionBeginsWithTheNextFrameAndEndsWithTheClip) {
    int endings = 0;
    Subscribe(owner, Event::OnMusicEnded, [&] { ++endings; });
    // One bar is 2 s, so at half speed the clip ends after about 4 s, between the two checks. The
    // pitch must be back at 1 for whatever plays next.
    MusicPlayer::Play(Clip("clip", 1));
    MusicPlayer::SlowMoOn(0);
    EXPECT_EQ(MusicPlayer::Speed(), 1);
    Seconds(3.9);
    EXPECT_EQ(MusicPlayer::Speed(), 0.5f);
    EXPECT_EQ(endings, 0);
    Seconds(0.2);
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(MusicPlayer::IsPlaying());
    EXPECT_EQ(MusicPlayer::Instance().source->pitch, 1);
}

TEST_F(Music, BeatEventsWaitForTimeAndGoWithTheirOwner) {
    MusicPlayer::Play(Clip("clip"));
    int calls = 0;
    Object& enemy = NewObject();
    MusicEvents::Add(
        enemy, [&] { ++calls; }, Rythm::EachBeat);
    // Two beats' worth of time pass at scale 0 without a call. The next half second brings the one
    // that is counted, and after the enemy has gone there are no more.
    Time::SetScale(0);
    Seconds(1.1);
    Time::SetScale(1);
    Seconds(0.5);
    enemy.Destroy();
    Seconds(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(MusicEvents::Count(), 0u);
}

TEST_F(Music, AnEventAbortedDuringAnEighthStillRunsInItAndNeverAgain) {
    MusicPlayer::Play(Clip("clip"));
    std::string heard;
    // Clear is added first and so aborts the second event while the same eighth is still being
    // handed out. The long word does not fit inside the string object, so a callback freed too
    // early would read memory that is gone.
    MusicEvents::Add(owner, MusicEvents::Clear, Rythm::EachBeat);
    MusicEvents::Add(
        owner, [&, word = std::string(100, 'x')] { heard += word; }, Rythm::EachBeat);
    Seconds(2);
    EXPECT_EQ(heard, std::string(100, 'x'));
}

TEST_F(Music, TheRunsLauncherRepeatsItsLoopAndThenCyclesThroughThePlaylist) {
    auto& launcher = NewObject().Add<GameMusicLauncher>();
    EXPECT_EQ(launcher.CurrentlyPlaying(), "none");
    // The loop lasts 2 s, so hearing it after 5 s means that it was started again.
    launcher.playOnAwake = Clip("loop", 1);
    launcher.musicsToPlay = {Clip("a", 1), Clip("b", 1), Clip("c", 1)};
    Seconds(5);
    EXPECT_EQ(MusicPlayer::CurrentMusic()->name, "loop");

    Raise(Event::OnGameStarted);
    std::vector<std::string> order;
    // A turn of 2.1 s is slightly longer than a clip, so each turn finds the next one. The fourth
    // must be the first again; the order of the three is left open.
    for (int turn = 0; turn < 4; ++turn, Seconds(2.1))
        order.push_back(MusicPlayer::CurrentMusic()->name);
    EXPECT_EQ(order.back(), order.front());
    order.pop_back();
    EXPECT_THAT(order, testing::UnorderedElementsAre("a", "b", "c"));
}

TEST_F(Music, TheCatalogueWarnsOfUnknownNamesAndRefusesDoubles) {
    MusicData data;
    data.musicList = {Clip("a"), Clip("b")};
    // Lookups by name go through the dictionary, which is filled from the list here, so this comes
    // before SetCurrentMusic.
    data.FillMusicDictionary();
    data.SetCurrentMusic("b");
    EXPECT_EQ(data.GetCurrentMusic(), data.musicList[1]);
    EXPECT_FALSE(data.musics[""] || data.musics["c"]);
    EXPECT_EQ(log.Take("Can't find music with the name : "), 1);
    EXPECT_THROW(data.musics.Add(Clip("a")), std::invalid_argument);
}

std::vector<Ref<MusicClip>> RunTracks() {
    std::vector<Ref<MusicClip>> tracks;
    // From the easiest level to the hardest; the check that tempo never falls from track to track
    // relies on this order.
    for (const char* level : {"Easy", "Normal", "Hard", "Extreme"})
        for (const auto& track : MusicBlackboard::Read(Assets::Json("audio/music.json")[level]).musics)
            tracks.push_back(track);
    return tracks;
}

TEST_F(Music, TheShippedTracksMatchTheirMetreAndEachOtherInLoudness) {
    auto tracks = RunTracks();
    EXPECT_TRUE(std::ranges::is_sorted(tracks, {}, [](const auto& track) { return track->bpm; }));
    tracks.insert(tracks.end(), {MusicClip::Load("afterglow"), MusicClip::Load("standby")});

    std::vector<double> loudness;
    for (const auto& track : tracks) {
        const AudioClip& audio = *track->clip;
        // The recording must be as long as the metre says, pickup included, or the clock and the
        // sound would part before the end.
        EXPECT_NEAR(audio.Length(), track->TotalDuration() + track->anacrusis * track->BeatDuration(), 1e-3);
        const auto samples = audio.ReadFrames(0, audio.FrameCount());
        double power = 0;
        for (const int sample : samples)
            power += sample * sample;
        // Mean power in decibels. It is not set against full scale, which does not matter as only
        // differences are compared: less than 3 dB apart is less than about twice the power.
        loudness.push_back(10 * std::log10(power / static_cast<double>(samples.size())));
        EXPECT_LT(std::ranges::max(samples), 0.75 * INT16_MAX) << track->name;
    }
    EXPECT_LT(std::ranges::max(loudness) - std::ranges::min(loudness), 3);
}

/// Where, within 100 ms of `around`, the recording is most like the drum. In frames.
std::int64_t FindDrum(const std::vector<std::int16_t>& recording, const std::vector<std::int16_t>& drum,
                      std::int64_t around) {
    constexpr int reach = AudioDevice::sampleRate / 10, stride = 8;
    // Starts at a likeness of 0 and frame 0, so a stretch with no resemblance at all gives 0.
    std::pair<double, std::int64_t> best;
    for (std::int64_t frame = around - reach; frame < around + reach; frame += stride) {
        // Likeness is divided by the root of the recording's energy, so a loud passage does not
        // win by loudness alone. Energy starts at 1 to keep silence from dividing by zero.
        double likeness = 0, energy = 1;
        for (std::size_t i = 0; i < drum.size(); i += stride) {
            // A frame has two samples, hence the doubling, and the even stride stays on one
            // channel. A window that runs over either end of the recording throws.
            const double sample = recording.at(static_cast<std::size_t>(2 * frame) + i);
            likeness += sample * drum[i];
            energy += sample * sample;
        }
        best = std::max(best, {likeness / std::sqrt(energy), frame});
    }
    return best.second;
}

TEST_F(Music, TheKickIsHeardOnTheBeatEventsThroughSlowMotionAStallAndAPause) {
    constexpr int rate = AudioDevice::sampleRate;
    for (const auto& track : RunTracks()) {
        std::vector<std::int64_t> beats; // in frames of the recording
        // Taken right before the recording starts, with no frame between, so real time since then
        // is also the place in the recording.
        const double start = Time::Realtime();
        const auto noteBeat = [&] {
            // The rhythm fires once a bar here, which leaves two beats: one before the
            // disturbances and one after slow motion, the stall and the pause, where any drift
            // would have added up.
            if (MusicPlayer::Bar() == 1 || MusicPlayer::Bar() == track->totalLength)
                beats.push_back(std::llround((Time::Realtime() - start) * rate));
        };
        const auto event = MusicEvents::Add(owner, noteBeat, Rythm::Each2ndBeat);
        AudioSystem::Instance().StartRecording();
        MusicPlayer::Play(track);
        Seconds(8);
        MusicPlayer::SlowMoOn(1);
        Seconds(3);
        MusicPlayer::SlowMoOff(0);
        Step(0.3);
        Seconds(3);
        runtime->SetPaused(true);
        runtime->SetPaused(false);
        while (MusicPlayer::IsPlaying())
            Frames();
        event->Abort();

        const auto recording = AudioSystem::Instance().FinishRecording();
        // The drum to look for is cut from the track itself: 50 ms from the second beat of the
        // first full bar, after the pickup.
        const auto kick =
            track->clip->ReadFrames(std::llround((track->anacrusis + 1) * track->BeatDuration() * rate), rate / 20);
        ASSERT_EQ(beats.size(), 2u);
        for (const std::int64_t beat : beats)
            EXPECT_NEAR(static_cast<double>(FindDrum(recording, kick, beat) - beat) / rate, 0, 0.02) << track->name;
    }
}

} // namespace
} // namespace Morvale::Halcyn::Testing
