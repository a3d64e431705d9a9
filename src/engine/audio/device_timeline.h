#pragma once

namespace Engine {

/// Lays an audio device's clock on the game's real time line. The clock counts what the device has mixed, in steps of
/// one update of its mixer: read at any moment, it lags the time by anything up to one step, and never leads it. The
/// smallest lag seen lays the two lines on each other. It is let go slowly, so that the clock of a sound card that runs
/// a little slower than the computer's is still followed.
class DeviceTimeline {
public:
    /// A reading of the device's clock, and then of the game's, `now`: in that order, so that the mixer cannot take
    /// a step between them that would make the lag look smaller than it is.
    void Observe(double now, double deviceClock);
    /// For a device that mixes on demand, whose clock stands where it is told.
    void Fix(double place, double deviceClock);
    /// After the device was suspended, its clock stood still while time went on.
    void Forget();
    bool Known() const;

    /// What the device's clock reads, or will read, at that place on the game's clock.
    double ClockAt(double place) const { return place - origin; }
    /// The place on the game's clock at which the device's clock reads that.
    double PlaceOf(double deviceClock) const { return origin + deviceClock; }

private:
    double origin = 0; ///< the place at which the device's clock read 0
    double lastSeen = 0;
    bool known = false;
    bool fixed = false;
};

} // namespace Engine
