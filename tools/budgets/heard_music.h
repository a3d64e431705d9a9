#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// Finds where the stretches of a track were heard in a recording of the whole mix.
namespace Morvale::Halcyn::Budgets {

/// A WAV file as a player would hear it, both channels in one: 16-bit or floating-point samples, as OpenAL's wave
/// writer leaves them.
struct Recording {
    std::vector<float> samples;
    int rate = 0;

    /// Throws when the file is not such a recording.
    static Recording Read(const std::filesystem::path& file);
};

/// Between two beats in a row, a wider change in their distance is a jump in what is heard.
inline constexpr double jumpSeconds = 0.002;

/// Below this, a place that resembles a stretch best is still not where it was heard.
inline constexpr double leastScore = 0.7;

struct Match {
    double at;    ///< the recording's sample, with a fraction, at which the stretch's first sample was heard
    double score; ///< the normalised correlation there: 1 when nothing else was heard
};

/// Looks for `stretch` within `reach` samples of `expected`, first at an eighth of the rate, then sample by sample: the
/// place that resembles it best, which a score under `leastScore` disowns, as under louder sounds. Nothing when the
/// recording does not reach there.
std::optional<Match> Find(const Recording& recording, std::span<const float> stretch, double expected, double reach);

/// How many of a stretch's first samples were not heard, for one that the recording holds from `at` on: the cut that
/// best explains the recording as anything but the stretch before it, and the stretch at one loudness after it.
std::ptrdiff_t UnheardLead(const Recording& recording, std::span<const float> stretch, double at);

struct Opening {
    double at;              ///< the recording's sample at which the opening's first sample lies
    std::ptrdiff_t unheard; ///< of its first samples
    double score;           ///< its normalised correlation with the recording, its unheard samples as silence
};

/// Looks for a clip's opening, of which some first samples may not have been heard, within `reach` samples of
/// `expected`: each place is scored with the cut that best explains the recording there, of at most all but
/// `leastHeard` samples. A sound that repeats itself, as a held chord does, resembles itself a period later nearly as
/// well, which a plain match takes for a start that late when the beginning is cut.
std::optional<Opening> FindOpening(const Recording& recording, std::span<const float> opening, double expected,
                                   double reach, std::ptrdiff_t leastHeard);

/// What the game counted of one clip, read after each frame from the one in which it began.
struct CountReading {
    double place;   ///< the frame's, on the game's clock: where the time that it covers ends
    double seconds; ///< that the frame covers; before them lies whatever time a stall dropped
    double clip;    ///< seconds into the clip, as its source counts them
    double clock;   ///< music seconds that the music clock has counted
    double pitch;   ///< the source's, handed to the device at the frame's end
};

/// The music's count between frames. A clip that plays on a device is counted by what the device played, through a
/// stall whose time the game dropped as well, and the device plays each frame's pitch from about the frame's place on
/// the real time line until the next. Between two frames the count moves at that pitch, after holding for whatever it
/// moved less than the pitch would have it, as it does while a clip waits to be heard from its first sample.
class MusicCount {
public:
    /// In the order of the frames, each at least as far into the clip as the one before.
    void Add(const CountReading& reading);
    const CountReading& First() const { return readings.front(); }
    const CountReading& Last() const { return readings.back(); }

    /// Where the music clock passed that many music seconds; nothing if it never did.
    std::optional<double> PlaceOfClock(double seconds) const;
    /// Where the source's count put that many seconds of the clip; nothing if it never got there.
    std::optional<double> PlaceOfClip(double seconds) const;
    /// Clip seconds a second, at that place: the pitch that the device was handed.
    double SpeedAt(double place) const;
    /// Clip seconds that the pitches handed to the device cover from the first reading's place to that one.
    double PlayedBy(double place) const;
    /// Where they have covered that much: before the first reading at its pitch, nothing beyond the last.
    std::optional<double> PlaceWhenPlayed(double seconds) const;

private:
    /// The reading that ends the frame in which that place lies, or the last.
    std::size_t FrameAt(double place) const;
    /// Between a frame and the one before: the place from which the line moves, and how fast.
    std::pair<double, double> Motion(std::size_t frame, double CountReading::*line) const;
    /// Where that line passed the value.
    std::optional<double> PlaceOf(double CountReading::*line, double value) const;

    std::vector<CountReading> readings;
    std::vector<double> played; ///< `PlayedBy` each reading's place
};

/// What a device handed the count's pitches plays of `clip` (one channel at `rate`) over `frames` samples from
/// `place` on, where it plays the clip's second `from`.
std::vector<float> Played(std::span<const float> clip, int rate, const MusicCount& count, double place, double from,
                          std::size_t frames);

/// A beat of a track as it was heard.
struct HeardBeat {
    int number;    ///< since the clip's first sample, which is beat 0
    double heard;  ///< where, on the game's clock
    double clock;  ///< where the music clock passed it, on the game's clock
    double behind; ///< clip seconds by which the count's pitches had passed it when it was heard
    double speed;  ///< clip seconds a second, then
};

/// Heard seconds by which `later` trails the count's pitches more than `earlier` does: 0 while the music plays on.
double Apart(const HeardBeat& earlier, const HeardBeat& later);

/// Two beats in a row, heard further apart or closer together than the count's pitches moved between them.
struct Jump {
    int from;
    int to;
    double seconds; ///< later than the count, for a positive one
};

/// Takes out of `beats` each one found off both its neighbours while these agree with each other: a sound over it
/// misled its match. A jump moves every beat that follows it, so a track's first and last beats always stay. Gives
/// those taken out.
std::vector<HeardBeat> TakeOutliers(std::vector<HeardBeat>& beats, double tolerance);

/// Every change beyond `tolerance` between two beats in a row.
std::vector<Jump> Jumps(std::span<const HeardBeat> beats, double tolerance);

struct HeardTrack {
    std::vector<HeardBeat> beats;
    std::optional<double> unheardLead; ///< clip seconds never heard at its start; known once a beat is
};

/// Each beat of a clip (one channel at the recording's rate) that the music clock passed, found in the recording
/// as far behind the count as the beat before it was heard, or where the count put it; the recording's first sample
/// lies at `origin` on the game's clock. `leaveOut` hears each beat that is not among those given, and why.
HeardTrack Hear(std::span<const float> clip, const MusicCount& count, double beatSeconds, const Recording& recording,
                double origin, const std::function<void(int number, std::string_view why)>& leaveOut);

} // namespace Morvale::Halcyn::Budgets
