#pragma once

#include "engine/audio/audio_channel.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clock_reader.h"
#include "engine/audio/device_timeline.h"
#include "engine/audio/heard_pitch.h"
#include "engine/scene/time.h"

#include <optional>

namespace Engine {

/// One clip under way. The game counts its time, and a device, when there is one, follows.
struct Voice {
    Ref<AudioSource> source;
    Ref<AudioClip> clip;
    float volumeScale = 1;
    bool mayLoop = false; ///< false for a one-shot
    bool paused = false;
    /// Seconds into the clip at this frame's place. Below 0 while a device holds it back so that it is heard from its
    /// first sample.
    double time = 0;
    std::int64_t startFrame = 0;
    std::unique_ptr<AudioChannel> channel;
    /// Once its channel plays, the count moves on at the pitch that the device plays it at, which takes up a change a
    /// little before or after the frame that made it.
    HeardPitch heardPitch;
    bool heard = false; ///< its channel plays, and the count follows `heardPitch`

    bool Loops() const { return mayLoop && source->loop; }
};

/// Moves the voices on at the start of each frame and hands their settings to the device at its end. Without a sound
/// card no device is open, and no sample is read, except during a recording. A voice's time belongs to the frame's
/// place on the real time line, not to the moment at which the frame is computed; the device is told where each clip
/// must be by the moment it mixes it, so that what is heard keeps step with the frames at any picture rate.
///
/// A sound card that goes away is noticed and let go, and the game runs silent; every few seconds, and from the start
/// when there was none, the default sound card is tried again, and once one opens every sound plays on where its count
/// has got to.
class AudioSystem final : public Tracked {
public:
    static AudioSystem& Instance();
    AudioSystem();

    /// The system owns the voice until it ends or is removed.
    std::shared_ptr<Voice> Add(AudioSource& source, AudioClip& clip);
    void Remove(const std::shared_ptr<Voice>& voice) { std::erase(voices, voice); }

    /// The names of the clips under way, oldest first.
    std::vector<std::string> Playing() const;

    /// Keeps what is heard from now on, frame by frame. Throws when the output is the sound card.
    void StartRecording();
    /// Interleaved stereo at `AudioDevice::sampleRate`.
    std::vector<std::int16_t> FinishRecording();

    /// Plays on that device as on a sound card, whose clock is read and laid on the game's: for a test that mixes it
    /// itself, at the pace of the sound card that it plays. It closes with the system, or at a recording.
    AudioDevice& Attach(std::unique_ptr<AudioDevice> device);
    /// Lets go of the device, as of a sound card that went away; every count runs on with the frames.
    void Detach() { CloseDevice(); }

    /// The open device, if any.
    const AudioDevice* Device() const { return device.get(); }
    /// Where the open device's clock lies on the game's, as far as its readings tell.
    const DeviceTimeline& Timeline() const { return timeline; }
    /// How often a stream strayed and was moved back into place since start-up.
    int Corrections() const { return corrections; }

private:
    void BeginFrame();
    void Record(double seconds);
    /// Lets go of a sound card that went away, and tries to open one when it is time to.
    void WatchSoundCard();
    /// Says that it opened, when it is not the first, unless told not to.
    void OpenSoundCard(bool announce = true);
    void CloseDevice();
    /// Every clip's count runs on with the frames, and joins the device again where it has got to.
    void LetGoOfChannels();
    /// Reads a sound card's clock between the frames from now on.
    void StartReader();
    /// Reads a sound card's clock until its mixer takes a step.
    void Settle();
    /// By the frame's time, or, once it plays on a device, by what the device played between those two places. False
    /// once it is over.
    bool Advance(Voice& voice, double seconds, double from, double to);
    /// As the game goes to the background, and comes back.
    void Suspend();
    void Wake();
    /// Puts the counts of the clips that played across the background where the line laid since says that the device
    /// played on from.
    void Rejoin();
    void UpdateChannels();
    /// Lays the line on what the reader read since the last frame and on a reading now, which it returns.
    double ObserveDevice();
    /// Where the voice should be, laid on the device's clock from the last change of its pitch on.
    Cue CueOf(const Voice& voice) const;
    /// Device seconds a second of the game's clock that the pitch makes up for.
    double Compensated() const;

    std::unique_ptr<AudioDevice> device; ///< before the voices, whose channels need it to the end
    std::unique_ptr<ClockReader> reader; ///< of a sound card's clock, between the frames
    std::vector<std::shared_ptr<Voice>> voices;
    std::optional<std::vector<std::int16_t>> recording;
    double recordedSeconds = 0;
    DeviceTimeline timeline;
    bool soundCard = false;          ///< the output is the sound card, not a device that mixes on demand
    bool hadSoundCard = false;       ///< one was open at some time
    double nextAttempt = 0;          ///< on the game's clock, to open a sound card
    double readSince = 0;            ///< the first reading of the device's clock since the line was lost
    double lastPlace = 0;            ///< the frame before's
    std::optional<double> resumedAt; ///< on the game's clock, back from the background since the last frame
    /// Where the device's clock stood in the background; the place that the counts of the clips that it played then
    /// move on from since it came back; and those clips.
    struct Stood {
        double clock;
        double from;
        std::vector<std::weak_ptr<Voice>> voices;
    };
    std::optional<Stood> stood;
    int corrections = 0;
    bool standing = false; ///< the device's clock stands, and no clip plays on it until it runs again
};

} // namespace Engine
