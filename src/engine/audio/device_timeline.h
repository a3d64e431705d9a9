#pragma once

#include <deque>
#include <optional>
#include <vector>

namespace Engine {

/// Lays an audio device's clock on the game's real time line. The clock counts what the device has mixed, in steps of
/// one update of its mixer: read at any moment, it lags the time by anything up to one step, and never leads it; a
/// busy machine may read it late now and then, and a busy mixer may mix late, which only adds to the lag. A sound
/// card's crystal is not the computer's, so the line has a slope as well as an origin: both are learnt from the
/// readings that lag least, and followed as they change. A clock that jumps, as a device reset makes it, is laid again.
class DeviceTimeline {
public:
    /// A reading of the device's clock, and then of the game's, `now`: in that order, so that the mixer cannot take
    /// a step between them that would make the lag look smaller than it is.
    void Observe(double now, double deviceClock);
    /// For a device that mixes on demand, whose clock stands where it is told and runs at the game's rate.
    void Fix(double place, double deviceClock);
    /// After the device was suspended, its clock stood still while time went on. Its rate is kept, once it has been
    /// learnt on 10 s of readings; before that, the rate expected before them is. Either holds for the first 10 s of
    /// what is read from then on.
    void Forget();
    /// Another device, of which nothing is known.
    void Reset();
    /// The line is laid: the device mixes on demand, or its clock has been seen to take a step since it opened or
    /// came back, which lays the origin to within the time between two readings, and closer with every step seen.
    bool Known() const;
    /// The readings lag the line far, as when the clock stands or went back, or the clock has moved on from a stand
    /// and does not yet run at its pace, and the line is not laid again yet.
    bool Lagging() const { return behind.has_value(); }
    /// The clock has stood for half a second or more, once it had run past its first steps, and not moved on since.
    bool Stands(double now) const;
    /// Once a clock that stood has moved on from where it stood, until it is laid again: seconds that it stood.
    std::optional<double> StoodFor() const;
    /// The place of the first reading that the line was laid on since it was last laid again.
    double LaidAt() const { return laidAt; }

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

    /// Starts the line afresh on those readings, at the rate expected.
    void LayAgain(const std::vector<Reading>& readings);
    /// Lays the line on the least lagging readings of the window and of the open bucket.
    void Lay();
    /// How far a reading lies ahead of the line of the rate expected that no reading of the window stands above.
    double LeadAtExpectedRate(const Reading& reading) const;
    /// Seconds from the window's first reading to the open bucket's.
    double Span() const;
    /// Seconds of readings in the window before the line learns its own rate: until then, it runs at `expectedRate`.
    double HeldSpan() const;
    /// How far below the line a reading lies.
    double Lag(const Reading& reading) const { return ClockAt(reading.place) - reading.clock; }

    // The line: the device's clock reads anchorClock at anchorPlace, and runs at `rate`.
    double anchorPlace = 0;
    double anchorClock = 0;
    double rate = 1;
    double expectedRate = 1; ///< from before the line was lost, or the computer's
    double expectedSpan = 0; ///< seconds of the readings that it was learnt on, or at least 10 after the background
    bool known = false;
    bool fixed = false;
    bool rateReported = false;

    double firstClock = 0;      ///< of the first reading since the line was lost
    double highestClock = 0;    ///< the most read since the line was laid, but by readings far behind it
    bool reading = false;       ///< a reading was taken since then
    std::deque<Reading> window; ///< the least lagging reading of each bucket, oldest first
    std::vector<Reading> open;  ///< the open bucket's least lagging reading, if any
    double bucketStart = 0;
    double laidAt = 0;
    /// Readings that all lag the line far, in a row since the last that lay close to it: the first of them, and, once
    /// the clock has moved on from what that one read, the first reading since, the first since it last ran faster or
    /// slower than a device can, and the one since that lags least. However long the clock stands, that is all there
    /// is to keep. Moved on from below `highestClock`, it went back; from there, it stood.
    struct Behind {
        Reading first;
        std::optional<Reading> moved;
        Reading paced;
        Reading least;
    };
    std::optional<Behind> behind;
    std::vector<Reading> hull; ///< scratch for `Lay`
};

} // namespace Engine
