#pragma once

#include <deque>
#include <limits>
#include <optional>
#include <vector>

namespace Engine {

/// Lays an audio device's clock on the game's real time line. The clock counts what the device has mixed, in steps of
/// one update of its mixer: read at any moment, it lags the time by anything up to one step, and never leads it; a
/// busy machine may read it late now and then. A sound card's crystal is not the computer's, so the line has a slope
/// as well as an origin: both are learnt from the readings, and followed as they change. A clock that jumps, as a
/// device reset makes it, is laid again.
class DeviceTimeline {
public:
    /// A reading of the device's clock, and then of the game's, `now`: in that order, so that the mixer cannot take
    /// a step between them that would make the lag look smaller than it is.
    void Observe(double now, double deviceClock);
    /// For a device that mixes on demand, whose clock stands where it is told and runs at the game's rate.
    void Fix(double place, double deviceClock);
    /// After the device was suspended, its clock stood still while time went on. Its rate is kept.
    void Forget();
    /// Another device, of which nothing is known.
    void Reset();
    /// The line is laid: the device mixes on demand, or its clock has been seen to take a step since it opened or
    /// came back, which lays the origin to within the time between two readings, and closer with every step seen.
    bool Known() const;

    /// What the device's clock reads, or will read, at that place on the game's clock.
    double ClockAt(double place) const;
    /// The place on the game's clock at which the device's clock reads that.
    double PlaceOf(double deviceClock) const;
    /// Device seconds a second of the game's clock: above 1 for a device that runs fast; 1 until it is known.
    double Rate() const;

private:
    struct Reading {
        double place;
        double clock;
    };
    /// The readings of a stretch of time that bound the line most closely: from below, the one that lags least; from
    /// above, a step over the next reading's clock, which was read after this one's place and so cannot be more than a
    /// step below the line there, however late either reading was.
    struct Bucket {
        Reading high;
        std::optional<Reading> low; ///< the place of a reading, and the next one's clock
    };

    /// Into the open bucket, or into a new one once that has run its length.
    void Keep(const Reading& reading, const std::optional<Reading>& low);
    /// Lays the line on the window and the open bucket.
    void Lay();
    /// Starts the window afresh from those readings, with the rate that the line had before.
    void LayAgain(std::vector<Bucket> readings, double expectedRate);
    /// How far above the line a reading stands, by a line of the same slope through it: comparable between readings.
    double Height(const Reading& reading) const;
    /// A mixer's step, as far as it is known, in seconds.
    double Step() const;

    // The line, the lowest of its slope that no reading stands above: the device's clock reads anchorClock at
    // anchorPlace, and runs at `rate`.
    double anchorPlace = 0;
    double anchorClock = 0;
    double ceilingClock = std::numeric_limits<double>::infinity(); ///< at anchorPlace, while anything bounds it
    double rate = 1;
    double priorRate = 1; ///< the rate expected, from before the clock stood or jumped
    bool known = false;
    bool fixed = false;
    bool rateReported = false;
    bool bounded = true; ///< some line runs between the readings' lower and upper bounds

    std::optional<Reading> last;
    double step = 0;              ///< the least advance of the clock between two readings, seconds; 0 until one is seen
    std::deque<Bucket> window;    ///< closed buckets, oldest first
    std::optional<Bucket> bucket; ///< the open one
    double bucketStart = 0;
    /// Readings that all lag the line by more than a step: late ones, or a clock that went back.
    std::vector<Bucket> lagging;
    std::vector<Reading> highs; ///< scratch for `Lay`
    std::vector<Reading> lows;  ///< scratch for `Lay`
};

} // namespace Engine
