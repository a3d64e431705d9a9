#include "budgets/heard_music.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <numeric>
#include <stdexcept>
#include <string>

namespace Morvale::Halcyn::Budgets {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV fields are read as they lie in the file");

constexpr int coarseStep = 8;

template <class T>
T Field(const std::vector<char>& bytes, std::size_t at) {
    T value;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

/// Every `step`th average of `step` samples: a rough low-pass before it thins them out.
std::vector<float> Thinned(std::span<const float> samples, int step) {
    std::vector<float> thinned(samples.size() / static_cast<std::size_t>(step));
    for (std::size_t i = 0; i < thinned.size(); ++i)
        thinned[i] = std::accumulate(samples.begin() + static_cast<std::ptrdiff_t>(i) * step,
                                     samples.begin() + static_cast<std::ptrdiff_t>(i + 1) * step, 0.0f) /
                     static_cast<float>(step);
    return thinned;
}

/// The normalised correlation of `stretch` with `signal` from `at` on; 0 where they do not overlap whole.
double Score(std::span<const float> signal, std::span<const float> stretch, std::ptrdiff_t at) {
    if (at < 0 || at + std::ssize(stretch) > std::ssize(signal))
        return 0;
    double product = 0, stretchEnergy = 0, signalEnergy = 0;
    for (std::size_t i = 0; i < stretch.size(); ++i) {
        const double heard = signal[static_cast<std::size_t>(at) + i];
        product += stretch[i] * heard;
        stretchEnergy += stretch[i] * stretch[i];
        signalEnergy += heard * heard;
    }
    return stretchEnergy > 0 && signalEnergy > 0 ? product / std::sqrt(stretchEnergy * signalEnergy) : 0;
}

/// The best place in [from, to], with its score.
std::pair<std::ptrdiff_t, double> Best(std::span<const float> signal, std::span<const float> stretch,
                                       std::ptrdiff_t from, std::ptrdiff_t to) {
    std::pair<std::ptrdiff_t, double> best{from, -1};
    for (std::ptrdiff_t at = from; at <= to; ++at)
        if (const double score = Score(signal, stretch, at); score > best.second)
            best = {at, score};
    return best;
}

struct Cut {
    std::ptrdiff_t unheard;
    /// The square root of the share of the signal's energy there that the stretch after the cut explains: without a
    /// cut, their normalised correlation. What was heard before the cut counts against it, so that a stretch placed
    /// too late or too early, with a longer cut, does not gain by being compared over less.
    double score;
};

/// For `stretch` heard in `signal` from `at` on, but for some of its first samples: the cut that best explains the
/// signal there as anything but the stretch before it, and the stretch at one loudness after it. What is left
/// unexplained with the cut at c is the signal's energy less (sum of signal times stretch from c)^2 / (sum of
/// stretch^2 from c), so the best cut makes that ratio largest. At least `leastHeard` samples stay; those beyond the
/// signal count as unheard.
Cut BestCut(std::span<const float> signal, std::span<const float> stretch, std::ptrdiff_t at,
            std::ptrdiff_t leastHeard) {
    const auto count = std::ssize(stretch);
    std::vector<double> product(static_cast<std::size_t>(count) + 1), own(product.size()), heard(product.size());
    for (std::ptrdiff_t i = count - 1; i >= 0; --i) {
        const std::ptrdiff_t sample = at + i;
        const double value =
            sample >= 0 && sample < std::ssize(signal) ? signal[static_cast<std::size_t>(sample)] : 0.0;
        const double expected = stretch[static_cast<std::size_t>(i)];
        const auto k = static_cast<std::size_t>(i);
        product[k] = product[k + 1] + value * expected;
        own[k] = own[k + 1] + expected * expected;
        heard[k] = heard[k + 1] + value * value;
    }
    Cut best{count, 0};
    double bestExplained = 0;
    for (std::ptrdiff_t cut = 0; cut <= count - std::max<std::ptrdiff_t>(leastHeard, 1); ++cut) {
        const auto k = static_cast<std::size_t>(cut);
        if (product[k] > 0 && own[k] > 0 && product[k] * product[k] / own[k] > bestExplained) {
            bestExplained = product[k] * product[k] / own[k];
            best = {cut, product[k] / std::sqrt(own[k] * heard[0])};
        }
    }
    return best;
}

} // namespace

Recording Recording::Read(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(stream), {}};
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        throw std::runtime_error(file.string() + " is not a WAV file");

    int channels = 0, bits = 0;
    bool floating = false;
    Recording recording;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string tag(bytes.data() + at, 4);
        auto size = static_cast<std::size_t>(Field<std::uint32_t>(bytes, at + 4));
        const std::size_t body = at + 8;
        if (tag == "fmt " && size >= 16) {
            const auto encoding = Field<std::uint16_t>(bytes, body);
            channels = Field<std::uint16_t>(bytes, body + 2);
            recording.rate = static_cast<int>(Field<std::uint32_t>(bytes, body + 4));
            bits = Field<std::uint16_t>(bytes, body + 14);
            constexpr std::uint16_t extensible = 0xfffe;
            const auto kind = encoding == extensible && size >= 26 ? Field<std::uint16_t>(bytes, body + 24) : encoding;
            floating = kind == 3;
        } else if (tag == "data") {
            // A writer that was not closed leaves the size unwritten: what is there counts.
            size = std::min(size == 0 || size == 0xffffffff ? bytes.size() - body : size, bytes.size() - body);
            const int width = bits / 8;
            if (channels < 1 || !(floating ? bits == 32 : bits == 16))
                throw std::runtime_error(file.string() + ": neither 16-bit nor floating-point samples");
            const std::size_t frames = size / static_cast<std::size_t>(width * channels);
            recording.samples.resize(frames);
            for (std::size_t frame = 0; frame < frames; ++frame) {
                float sum = 0;
                for (int channel = 0; channel < channels; ++channel) {
                    const std::size_t sample =
                        body + (frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)) *
                                   static_cast<std::size_t>(width);
                    sum += floating ? Field<float>(bytes, sample) : Field<std::int16_t>(bytes, sample) / 32768.0f;
                }
                recording.samples[frame] = sum / static_cast<float>(channels);
            }
            return recording;
        }
        at = body + size + size % 2;
    }
    throw std::runtime_error(file.string() + " holds no samples");
}

namespace {

/// The recording around the place sought, and a stretch, both thinned the same way, which keeps them comparable.
struct Thinnings {
    std::ptrdiff_t first; ///< the recording's sample at which `around` begins
    std::vector<float> around;
    std::vector<float> stretch;
};

std::optional<Thinnings> Thin(const Recording& recording, std::span<const float> stretch, double expected,
                              double reach) {
    const auto from = static_cast<std::ptrdiff_t>(std::floor(expected - reach)) / coarseStep * coarseStep;
    const auto to = static_cast<std::ptrdiff_t>(std::ceil(expected + reach));
    const auto first = std::max<std::ptrdiff_t>(from, 0);
    const auto last = std::min<std::ptrdiff_t>(to + std::ssize(stretch), std::ssize(recording.samples));
    if (last - first < std::ssize(stretch))
        return std::nullopt;
    const std::span<const float> around(recording.samples.data() + first, static_cast<std::size_t>(last - first));
    return Thinnings{first, Thinned(around, coarseStep), Thinned(stretch, coarseStep)};
}

} // namespace

std::optional<Match> Find(const Recording& recording, std::span<const float> stretch, double expected, double reach) {
    const auto thin = Thin(recording, stretch, expected, reach);
    if (!thin)
        return std::nullopt;
    const std::ptrdiff_t coarse =
        Best(thin->around, thin->stretch, 0, std::ssize(thin->around) - std::ssize(thin->stretch)).first;
    const std::ptrdiff_t centre = thin->first + coarse * coarseStep;
    const auto [fine, score] = Best(recording.samples, stretch, centre - 2 * coarseStep, centre + 2 * coarseStep);
    // The peak's summit, between samples.
    const double before = Score(recording.samples, stretch, fine - 1);
    const double after = Score(recording.samples, stretch, fine + 1);
    const double curve = before - 2 * score + after;
    const double shift = curve < 0 ? std::clamp(0.5 * (before - after) / curve, -0.5, 0.5) : 0;
    return Match{static_cast<double>(fine) + shift, score};
}

std::ptrdiff_t UnheardLead(const Recording& recording, std::span<const float> stretch, double at) {
    return BestCut(recording.samples, stretch, std::lround(at), 1).unheard;
}

std::optional<Opening> FindOpening(const Recording& recording, std::span<const float> opening, double expected,
                                   double reach, std::ptrdiff_t leastHeard) {
    const auto thin = Thin(recording, opening, expected, reach);
    if (!thin)
        return std::nullopt;
    std::pair<std::ptrdiff_t, double> coarse{0, -1};
    for (std::ptrdiff_t at = 0; at + std::ssize(thin->stretch) <= std::ssize(thin->around); ++at)
        if (const Cut cut = BestCut(thin->around, thin->stretch, at, leastHeard / coarseStep);
            cut.score > coarse.second)
            coarse = {at, cut.score};

    const std::ptrdiff_t centre = thin->first + coarse.first * coarseStep;
    std::optional<Opening> best;
    for (std::ptrdiff_t at = centre - 2 * coarseStep; at <= centre + 2 * coarseStep; ++at)
        if (const Cut cut = BestCut(recording.samples, opening, at, leastHeard); !best || cut.score > best->score)
            best = Opening{static_cast<double>(at), cut.unheard, cut.score};
    return best;
}

void MusicCount::Add(const CountReading& reading) {
    // A clip that plays on a device is counted by what the device played since the frame before, through a stall
    // whose time the game dropped as well.
    played.push_back(readings.empty() ? 0 : played.back() + (reading.clip - readings.back().clip));
    readings.push_back(reading);
}

std::size_t MusicCount::FrameAt(double place) const {
    const auto later = std::ranges::lower_bound(readings, place, {}, &CountReading::place);
    return later == readings.end() ? readings.size() - 1 : static_cast<std::size_t>(later - readings.begin());
}

std::pair<double, double> MusicCount::Motion(std::size_t frame, double CountReading::*line) const {
    const CountReading& before = readings[frame - 1];
    const CountReading& after = readings[frame];
    const double moved = after.*line - before.*line, between = after.place - before.place;
    // What it moved less than its pitch would have it, it held at the start; more, as after a jump, it moved evenly.
    if (before.pitch <= 0 || moved >= before.pitch * between)
        return {before.place, between > 0 ? moved / between : 0};
    return {after.place - std::max(moved, 0.0) / before.pitch, moved > 0 ? before.pitch : 0};
}

std::optional<double> MusicCount::PlaceOf(double CountReading::*line, double value) const {
    // The line passed the value after the last frame at or short of it.
    const auto later =
        std::ranges::find_if(readings, [&](const CountReading& reading) { return reading.*line > value; });
    if (later == readings.end())
        return std::nullopt;
    if (later == readings.begin())
        return later->place;
    const auto frame = static_cast<std::size_t>(later - readings.begin());
    const auto [from, speed] = Motion(frame, line);
    return speed > 0 ? std::clamp(from + (value - readings[frame - 1].*line) / speed, from, later->place) : from;
}

std::optional<double> MusicCount::PlaceOfClock(double seconds) const {
    return PlaceOf(&CountReading::clock, seconds);
}

std::optional<double> MusicCount::PlaceOfClip(double seconds) const {
    return PlaceOf(&CountReading::clip, seconds);
}

double MusicCount::SpeedAt(double place) const {
    if (readings.size() < 2)
        return 1;
    const std::size_t frame = std::max<std::size_t>(FrameAt(place), 1);
    return Motion(frame, &CountReading::clip).second;
}

double MusicCount::PlayedBy(double place) const {
    if (readings.size() < 2)
        return 0;
    const std::size_t frame = std::max<std::size_t>(FrameAt(place), 1);
    const auto [from, speed] = Motion(frame, &CountReading::clip);
    return played[frame - 1] + std::max(place - from, 0.0) * speed;
}

std::optional<double> MusicCount::PlaceWhenPlayed(double seconds) const {
    if (readings.size() < 2)
        return std::nullopt;
    // As for the counts: after the last frame at or short of it, where the device may have held the clip back.
    const auto later = std::ranges::upper_bound(played, seconds);
    if (later == played.end())
        return std::nullopt;
    const auto frame = static_cast<std::size_t>(std::max<std::ptrdiff_t>(later - played.begin(), 1));
    const auto [from, speed] = Motion(frame, &CountReading::clip);
    return speed > 0 ? std::clamp(from + (seconds - played[frame - 1]) / speed, from, readings[frame].place) : from;
}

std::vector<float> Played(std::span<const float> clip, int rate, const MusicCount& count, double place, double from,
                          std::size_t frames) {
    std::vector<float> played(frames);
    const double start = count.PlayedBy(place);
    for (std::size_t i = 0; i < frames; ++i) {
        const double at = (from + count.PlayedBy(place + static_cast<double>(i) / rate) - start) * rate;
        const auto sample = static_cast<std::size_t>(std::max(std::floor(at), 0.0));
        if (sample + 1 >= clip.size())
            break;
        const auto fraction = static_cast<float>(at - static_cast<double>(sample));
        played[i] = clip[sample] * (1 - fraction) + clip[sample + 1] * fraction;
    }
    return played;
}

double Apart(const HeardBeat& earlier, const HeardBeat& later) {
    return (later.behind - earlier.behind) / later.speed;
}

std::vector<HeardBeat> TakeOutliers(std::vector<HeardBeat>& beats, double tolerance) {
    const auto agree = [&](const HeardBeat& earlier, const HeardBeat& later) {
        return std::abs(Apart(earlier, later)) <= tolerance;
    };
    std::vector<HeardBeat> kept, outliers;
    for (std::size_t i = 0; i < beats.size(); ++i) {
        const bool alone = i > 0 && i + 1 < beats.size() && !agree(beats[i - 1], beats[i]) &&
                           !agree(beats[i], beats[i + 1]) && agree(beats[i - 1], beats[i + 1]);
        (alone ? outliers : kept).push_back(beats[i]);
    }
    beats = std::move(kept);
    return outliers;
}

std::vector<Jump> Jumps(std::span<const HeardBeat> beats, double tolerance) {
    std::vector<Jump> jumps;
    // Beats found with one left out between them may have drifted apart by as much as each pair of beats in a row.
    for (std::size_t i = 1; i < beats.size(); ++i)
        if (const double apart = Apart(beats[i - 1], beats[i]);
            std::abs(apart) > tolerance * (beats[i].number - beats[i - 1].number))
            jumps.push_back({beats[i - 1].number, beats[i].number, apart});
    return jumps;
}

HeardTrack Hear(std::span<const float> clip, const MusicCount& count, double beatSeconds, const Recording& recording,
                double origin, const std::function<void(int number, std::string_view why)>& leaveOut) {
    constexpr double before = 0.005, length = 0.15, reach = 0.12, leastHeard = 0.05; // seconds
    const int rate = recording.rate;
    const auto frames = static_cast<std::size_t>(std::llround(length * rate));
    const double clipSeconds = static_cast<double>(clip.size()) / rate;

    HeardTrack heard;
    double behind = 0; // as the last beat found trailed the count
    for (int number = 0;; ++number) {
        const double second = number * beatSeconds;
        const auto clock = count.PlaceOfClock(second);
        if (!clock)
            break;
        const double from = std::max(second - before, 0.0);
        // Where it is heard if the music plays on, or else where the count put it, as after a jump.
        struct Found {
            Match match;
            double place;
            std::ptrdiff_t unheard;
        };
        std::optional<Found> best;
        std::string why = "the track ended before its stretch did";
        for (const auto guess : {count.PlaceWhenPlayed(from + behind), count.PlaceOfClip(from)}) {
            if (!guess || *guess + length > count.Last().place)
                continue;
            if (from + count.PlayedBy(*guess + length) - count.PlayedBy(*guess) >= clipSeconds) {
                why = "the clip ended before its stretch did";
                continue;
            }
            const auto stretch = Played(clip, rate, count, *guess, from, frames);
            std::optional<Found> found;
            // The clip's beginning may not all have been heard.
            if (number == 0) {
                if (const auto opening = FindOpening(recording, stretch, (*guess - origin) * rate, reach * rate,
                                                     std::llround(leastHeard * rate)))
                    found = Found{{opening->at, opening->score}, *guess, opening->unheard};
            } else if (const auto match = Find(recording, stretch, (*guess - origin) * rate, reach * rate)) {
                found = Found{*match, *guess, 0};
            }
            if (!found)
                why = "the recording does not reach it";
            else if (!best || found->match.score > best->match.score)
                best = found;
        }
        if (!best) {
            leaveOut(number, why);
            continue;
        }
        if (best->match.score < leastScore) {
            leaveOut(number, fmt::format("nothing resembles it better than {:.2f}", best->match.score));
            continue;
        }
        const double into = *count.PlaceWhenPlayed(count.PlayedBy(best->place) + second - from) - best->place;
        const double at = origin + best->match.at / rate + into;
        behind = count.PlayedBy(at) - second;
        heard.beats.push_back({number, at, *clock, behind, count.SpeedAt(at)});
        if (number == 0)
            heard.unheardLead =
                count.PlayedBy(best->place + static_cast<double>(best->unheard) / rate) - count.PlayedBy(best->place);
    }
    for (const HeardBeat& beat : TakeOutliers(heard.beats, jumpSeconds))
        leaveOut(beat.number, fmt::format("found {:+.1f} ms from the clock, alone among its neighbours",
                                          (beat.heard - beat.clock) * 1000));
    if (heard.beats.empty() || heard.unheardLead)
        return heard;

    // Beat 0 not found, the first beat found puts the clip's first sample in the recording.
    const auto opening = count.PlaceWhenPlayed(heard.beats.front().behind);
    const auto lead =
        UnheardLead(recording, Played(clip, rate, count, *opening, 0, frames), (*opening - origin) * rate);
    heard.unheardLead = count.PlayedBy(*opening + static_cast<double>(lead) / rate) - count.PlayedBy(*opening);
    return heard;
}

} // namespace Morvale::Halcyn::Budgets
