#pragma once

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
    /// came back, which lays the origin to within a fraction of a millisecond.
    bool Known() const;

    /// What the device's clock reads, or will read, at that place on the game's clock.
    double ClockAt(double place) const;
    /// The place on the game's clock at which the device's clock reads that.
    double PlaceOf(double deviceClock) const;
    /// Device seconds a second of the game's clock: above 1 for a device that runs fast; 1 until it is known.
    double Rate() const;

private:
    double origin = 0; ///< the place at which the device's clock read 0
    double lastSeen = 0;
    bool known = false;
    bool fixed = false;
};

} // namespace Engine
