#pragma once

#include "framework/events/halcyn_event_type.h"

namespace Morvale::Halcyn::Presentation {

/// Vibrates on the run's hard events while the profile's setting is on.
class VibrationEffect final : public Component {
public:
    /// One for each depth of the dead zone: waits and pulses in milliseconds, repeated until something replaces them.
    std::vector<int> patternFirstTier, patternSecondTier, patternThirdTier;

    /// Switching off also ends the vibration under way.
    void SetVibration(bool activate);

    void OnFirstFrame() override;

private:
    template <class... Payload>
    void On(EventKey<Payload...> event, std::function<void()> action);

    std::vector<HalcynEventType> subscribed;
};

} // namespace Morvale::Halcyn::Presentation
