#include "engine/audio/audio_system.h"

#include "engine/math/scalar.h"
#include "engine/scene/global.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"

#include <thread>

namespace Engine {

namespace {

constexpr float lowestPitch = 0.01f;
// A frame that catches up before a picture stands at least a frame behind the time; allow for some work before it.
constexpr double latestCurrent = 1.5 / Time::framesPerSecond;
// A sound card's clock that strays further from the computer's than this is not made up for by the pitch, which would
// be heard; the music then follows it by jumps.
constexpr double mostCompensatedRate = 0.005;
// Seconds between attempts to open a sound card, when there is none.
constexpr double attemptInterval = 3;
// What the count may still ask of a voice's past pitch, in seconds.
constexpr double pitchMemory = 1;
// Seconds of readings after which the device's clock is laid on the game's to within a millisecond or so: its mixer
// steps every 5 to 50 ms, and the reading that lies closest after a step lays it.
constexpr double settlingSeconds = 0.25;
// Seconds of readings after the background for which the counts follow where the line puts the card's playing on:
// as long as the line holds the rate that it had, and so only rises as readings come in that lag less. A sound server's
// stream may pull its steps later and later for a second or two after it plays again, and then catch up by half a
// step or more.
constexpr double rejoinSeconds = 10;

float PitchOf(const Voice& voice) {
    return std::max(lowestPitch, voice.source->pitch);
}

float GainOf(const Voice& voice) {
    const AudioSource& source = *voice.source;
    if (source.muteWhileTimeStands && Time::Scale() == 0)
        return 0;
    return Clamp01(source.volume) * voice.volumeScale * AudioMixer::Instance().Gain(source.group);
}

} // namespace

AudioSystem& AudioSystem::Instance() {
    return Global<AudioSystem>();
}

AudioSystem::AudioSystem() {
    Runtime& runtime = Runtime::Current();
    runtime.AddStep(Phase::Input, [this] { BeginFrame(); });
    runtime.AddStep(Phase::EndOfFrame, [this] { UpdateChannels(); });
    // A recording mixes each frame's time as it comes, and none in the background.
    runtime.onPause.Connect(*this, [this](bool paused) {
        if (!device || recording)
            return;
        if (paused)
            Suspend();
        else
            Wake();
    });
    if (runtime.Services().audioOutput != Platform::AudioOutput::SoundCard)
        return;

    soundCard = true;
    lastPlace = Time::Place();
    OpenSoundCard();
}

std::shared_ptr<Voice> AudioSystem::Add(AudioSource& source, AudioClip& clip) {
    const auto& voice = voices.emplace_back(std::make_shared<Voice>());
    voice->source = source;
    voice->clip = clip;
    voice->startFrame = Time::FrameCount();
    return voice;
}

std::vector<std::string> AudioSystem::Playing() const {
    std::vector<std::string> names;
    for (const auto& voice : voices)
        if (!voice->paused && voice->clip)
            names.push_back(voice->clip->Name());
    return names;
}

void AudioSystem::StartRecording() {
    if (Services().audioOutput != Platform::AudioOutput::OnDemand)
        throw std::logic_error("What a sound card plays cannot be recorded");
    CloseDevice();
    device = AudioDevice::OpenLoopback();
    // It mixes each frame's time at the start of the next, from the place of the frame before.
    timeline.Fix(Time::Place(), device->Clock());
    readSince = -INFINITY; // laid at once
    recording.emplace();
    recordedSeconds = 0;
    UpdateChannels();
}

std::vector<std::int16_t> AudioSystem::FinishRecording() {
    if (!recording)
        return {};
    CloseDevice();
    return *std::exchange(recording, std::nullopt);
}

AudioDevice& AudioSystem::Attach(std::unique_ptr<AudioDevice> attached) {
    CloseDevice();
    device = std::move(attached);
    return *device;
}

void AudioSystem::BeginFrame() {
    const double seconds = Time::UnscaledDelta();
    if (recording)
        Record(seconds);
    WatchSoundCard();
    ObserveDevice();

    // A device plays on through a stall whose time the game drops, so what it plays is counted from the place of the
    // frame before; after the background, from the moment that it played again.
    const double place = Time::Place();
    const double from =
        resumedAt ? std::min(*std::exchange(resumedAt, std::nullopt), place) : std::min(lastPlace, place - seconds);
    lastPlace = place;
    // A voice begun earlier in this very frame was not there for the time that the frame covers.
    std::erase_if(voices, [&](const auto& voice) {
        const bool begun = voice->startFrame == Time::FrameCount();
        return !Advance(*voice, begun ? 0 : seconds, begun ? place : from, place);
    });
    // A card whose clock stands plays nothing, and its sound server may keep what is handed to it meanwhile: every
    // count runs on with the frames, as without a card, until its clock runs again.
    if (device && timeline.Stands(Time::Realtime())) {
        if (!standing)
            LetGoOfChannels();
        standing = true;
    } else if (const auto stoodFor = timeline.StoodFor(); standing && soundCard && stoodFor) {
        // A sound server let go after a stall takes what it missed in a rush, as much sound as the stall lasted, which
        // passes through the process and stays with it in part. Opened afresh, a card takes up none of that, and every
        // sound joins it where its count has got to, as after a card that went away.
        Log::Message("The sound card's clock stood still for {:.1f} s: it is opened again, and every sound plays on "
                     "where its count has got to.",
                     *stoodFor);
        CloseDevice();
        OpenSoundCard(false);
    } else if (standing && !timeline.Lagging()) {
        standing = false;
    }
    Rejoin();
    for (const auto& voice : voices) {
        if (!voice->channel)
            continue;
        if (const auto jump = voice->channel->Follow(CueOf(*voice))) {
            ++corrections;
            voice->time -= jump->late;
            Log::Message("{} was {:.1f} ms {}", voice->clip->Name(), std::abs(jump->stray) * 1000,
                         jump->stray > 0 ? "ahead of its clock, and was moved back"
                                         : "behind its clock, and was moved on");
        }
    }
}

bool AudioSystem::Advance(Voice& voice, double seconds, double from, double to) {
    if (!voice.source || !voice.clip)
        return false;
    // A stream that waits to start holds its count, so that it is heard from where the count stands.
    const bool held = voice.paused || (voice.channel && voice.channel->Waiting());
    if (held)
        voice.heard = false;
    else if (voice.heard) {
        voice.time += voice.heardPitch.Covered(from, to);
        // Back from the background, the counts may still be moved on from where the card played on from.
        voice.heardPitch.Forget(std::min(from, stood ? stood->from : from) - pitchMemory);
    } else
        voice.time += seconds * PitchOf(voice);
    if (voice.Loops())
        voice.time = std::fmod(voice.time, voice.clip->Length());
    return voice.time < voice.clip->Length();
}

void AudioSystem::Suspend() {
    device->SetSuspended(true);
    // Its clock stands from now on, and is not read.
    reader.reset();
    stood = {device->Clock(), 0, {}};
    // It played on from the last frame's place until it stopped, a picture or so later: the counts take that up, from
    // where its clock stopped, laid on the game's clock by the line laid so far.
    for (const auto& voice : voices)
        if (voice->heard && !voice->paused) {
            if (timeline.Known())
                Advance(*voice, 0, lastPlace, timeline.PlaceOf(stood->clock));
            stood->voices.push_back(voice);
        }
}

void AudioSystem::Wake() {
    device->SetSuspended(false);
    // It plays on from where its clock stood. The line is laid again on what is read from now on, its rate kept.
    resumedAt = Time::Realtime();
    stood->from = *resumedAt;
    timeline.Forget();
    if (soundCard)
        StartReader();
}

void AudioSystem::Rejoin() {
    if (!stood || !timeline.Known())
        return;
    // The counts of the clips that it played as it stopped move on from the moment that it was told to play again; but
    // a card may take up its steps where it left them, rather than a whole step later, and so have played on from its
    // clock's standing earlier than that, as the line laid since shows. The readings lag the clock, so the line puts
    // that moment late, and closer with every reading that lags less: while it holds its rate, the counts follow it.
    const double from = std::min({timeline.PlaceOf(stood->clock), stood->from, Time::Place()});
    for (const auto& handle : stood->voices)
        if (const auto voice = handle.lock(); voice && voice->heard)
            voice->time += voice->heardPitch.Covered(from, stood->from);
    stood->from = from;
    if (Time::Realtime() - readSince >= rejoinSeconds)
        stood.reset();
}

void AudioSystem::Record(double seconds) {
    recordedSeconds += seconds;
    const std::size_t mixed = recording->size();
    const auto frames = static_cast<std::size_t>(std::llround(recordedSeconds * AudioDevice::sampleRate));
    recording->resize(frames * AudioDevice::channelCount);
    device->Mix(std::span(*recording).subspan(mixed));
}

void AudioSystem::WatchSoundCard() {
    if (!soundCard)
        return;
    if (device && !device->Connected()) {
        Log::Message("The sound card went away: the game runs silent, and tries to open one every {:.0f} s.",
                     attemptInterval);
        CloseDevice();
        nextAttempt = Time::Realtime() + attemptInterval;
    }
    if (!device && Time::Realtime() >= nextAttempt)
        OpenSoundCard();
}

void AudioSystem::OpenSoundCard(bool announce) {
    std::string failure;
    device = AudioDevice::OpenSoundCard(failure);
    if (!device) {
        // Once said, the attempts that follow stay quiet.
        if (nextAttempt == 0)
            Log::Message("No sound card ({}): the game runs silent, and tries to open one every {:.0f} s.", failure,
                         attemptInterval);
        nextAttempt = Time::Realtime() + attemptInterval;
        return;
    }
    const bool again = hadSoundCard || nextAttempt > 0;
    if (again && announce)
        Log::Message("A sound card opened: every sound plays on where its count has got to.");
    hadSoundCard = true;
    timeline.Reset();
    StartReader();
    // A card found again while the game runs costs its picture no wait: what plays on joins it once the reader has
    // laid its clock, and a sound server's new stream stands at its first steps for longer than the wait would last.
    if (!again)
        Settle();
}

void AudioSystem::StartReader() {
    reader = std::make_unique<ClockReader>(*device, [clock = Services().clock] { return clock->Monotonic(); });
}

void AudioSystem::Settle() {
    // The first reading of a clock lags it by anything up to a step of the mixer; one read just after a step lags it
    // by next to nothing. Waiting for a step, once as the card opens, lays the line at once, before any sound starts.
    // A mixer steps every 5 to 50 ms; one that has not stepped in 60 ms is left to the frames.
    constexpr auto pause = std::chrono::microseconds(250);
    constexpr int patience = 240;
    const double first = device->Clock();
    for (int wait = 0; wait < patience && ObserveDevice() == first; ++wait)
        std::this_thread::sleep_for(pause);
}

void AudioSystem::CloseDevice() {
    reader.reset();
    stood.reset();
    LetGoOfChannels();
    standing = false;
    device.reset();
    timeline.Reset();
}

void AudioSystem::LetGoOfChannels() {
    for (const auto& voice : voices) {
        voice->channel.reset();
        voice->heard = false;
    }
}

void AudioSystem::UpdateChannels() {
    if (!device)
        return;
    ObserveDevice();
    if (standing)
        return;
    const double rate = Compensated();
    // A card's clock may stand at its first steps until its output pulls them, and one that stood may catch up with
    // the time: a clip under way joins once the line is laid on a clock that runs, where its count has got to then.
    const double now = Time::Realtime();
    const bool running =
        timeline.Known() && !timeline.Lagging() && now - std::max(readSince, timeline.LaidAt()) >= settlingSeconds;
    for (const auto& voice : voices) {
        if (!voice->source || !voice->clip)
            continue;
        if (!voice->channel) {
            // A clip that was counted before this device could play it, as when a sound card opens while it plays,
            // is joined where its count has got to.
            const bool underWay = voice->startFrame != Time::FrameCount() && !voice->paused;
            if (underWay && !running)
                continue;
            voice->channel = std::make_unique<AudioChannel>(
                *device, *voice->clip, underWay ? AudioChannel::Entry::UnderWay : AudioChannel::Entry::Begin);
        }
        const float pitch = PitchOf(*voice);
        const bool changed = voice->heard && pitch != voice->heardPitch.Last();
        const AudioChannel::Controls controls{GainOf(*voice), static_cast<float>(pitch / rate), voice->Loops(),
                                              voice->paused};
        if (const auto late = voice->channel->Apply(controls, CueOf(*voice))) {
            // It started, later than its cue when the mixer was already past the frame: the count waits for it.
            voice->time -= *late;
            voice->heardPitch.Reset(pitch);
            voice->heard = true;
        } else if (changed) {
            // The new pitch holds from what the mixer mixes next. Where that lies before the frame's place, the count
            // has already moved on at the old pitch, and is put right.
            const double from = timeline.PlaceOf(device->Clock()), place = Time::Place();
            const double before = voice->heardPitch.Covered(from, place);
            voice->heardPitch.Set(from, pitch);
            voice->time += voice->heardPitch.Covered(from, place) - before;
        }
    }
}

double AudioSystem::ObserveDevice() {
    if (!device)
        return 0;
    const auto observe = [&](double now, double clock) {
        if (!timeline.Known())
            readSince = now;
        timeline.Observe(now, clock);
    };
    if (reader)
        for (const auto& [now, clock] : reader->Take())
            observe(now, clock);
    const double clock = device->Clock();
    observe(Time::Realtime(), clock);
    return clock;
}

Cue AudioSystem::CueOf(const Voice& voice) const {
    const double place = Time::Place();
    // After the last change of pitch, one pitch holds.
    const double from = voice.heard ? std::max(place, voice.heardPitch.LastPlace()) : place;
    const float pitch = voice.heard ? voice.heardPitch.Last() : PitchOf(voice);
    const double seconds = voice.time + (voice.heard ? voice.heardPitch.Covered(place, from) : 0);
    const bool settled = timeline.Known() && Time::Realtime() - readSince >= settlingSeconds;
    return {seconds, timeline.ClockAt(from), pitch / timeline.Rate(), place,
            settled && Time::Realtime() - place < latestCurrent};
}

double AudioSystem::Compensated() const {
    return std::clamp(timeline.Rate(), 1 - mostCompensatedRate, 1 + mostCompensatedRate);
}

} // namespace Engine
