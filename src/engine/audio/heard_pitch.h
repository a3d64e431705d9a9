#pragma once

#include <vector>

namespace Engine {

/// The pitch at which a device plays a voice, laid on the game's clock. A pitch handed to the device holds from the
/// first sample that its mixer mixes after it, whose place lies a little before or after the frame that set it, until
/// the next: the device plays a step of the pitch as a step at that place, and a ramp as the steps of the pictures'
/// frames. A voice that counts its clip by this pitch therefore keeps step with what is heard.
class HeardPitch {
public:
    /// One pitch from ever to ever.
    void Reset(float pitch);
    /// That pitch from that place on. A pitch set from an earlier or the same place, which the mixer never took up,
    /// gives way to it.
    void Set(double place, float pitch);
    /// The clip seconds that the voice moves on between the two places; negative when `to` lies before `from`.
    double Covered(double from, double to) const;
    /// The pitch that holds from `LastPlace` on.
    float Last() const { return steps.back().pitch; }
    double LastPlace() const { return steps.back().place; }
    /// Nothing before that place will be asked for again.
    void Forget(double before);

private:
    struct Step {
        double place; ///< from which the pitch holds
        float pitch;
    };
    std::vector<Step> steps{{-1e300, 1}}; ///< by place, the first from ever
};

} // namespace Engine
