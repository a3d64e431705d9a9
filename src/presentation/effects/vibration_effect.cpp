/*
 * Ties game events to vibrations, and redoes all of these subscriptions whenever the setting is
 * applied.
 */
#include "presentation/effects/vibration_effect.h"

#include "data/all_stats.h"
#include "framework/events/halcyn_object_extensions.h"

namespace Morvale::Halcyn::Presentation {

namespace {

// In milliseconds.
constexpr int blow = 300;
constexpr int knock = 150;
constexpr int brush = 50;
constexpr int tick = 25;

std::function<void()> Pulse(int milliseconds) {
    return [milliseconds] { Services().vibrator->Vibrate(milliseconds); };
}

std::function<void()> Repeated(const std::vector<int>& pattern) {
    // The pattern is captured by copy, so a later change to it counts only after SetVibration has
    // run again.
    return [pattern] { Services().vibrator->Vibrate(pattern, 0); };
}

void Cancel() {
    Services().vibrator->Cancel();
}

} // namespace

template <class... Payload>
void VibrationEffect::On(EventKey<Payload...> event, std::function<void()> action) {
    // The wrapper takes no arguments, so one kind of action serves events with different payloads.
    Subscribe(*this, event, [action = std::move(action)] { action(); });
    subscribed.push_back(event);
}

void VibrationEffect::SetVibration(bool activate) {
    // Old subscriptions go first, so that switching on twice does not vibrate twice.
    for (const HalcynEventType event : std::exchange(subscribed, {}))
        Unsubscribe(*this, event);
    if (!activate) {
        // Needed here because the handlers that would end a repeating pattern have just been
        // removed.
        Cancel();
        return;
    }
    On(Event::OnCrash, Pulse(blow));
    On(Event::OnDeadZone, Pulse(blow));
    On(Event::OnBounce, Pulse(knock));
    On(Event::OnNearEnemy, Pulse(brush));
    On(Event::OnBonusActivated, Pulse(tick));
    On(Event::OnBrakeEngage, Pulse(tick));
    On(Event::OnButtonClicked, Pulse(tick));
    On(Event::OnFirstTierDeadZone, Repeated(patternFirstTier));
    On(Event::OnSecondTierDeadZone, Repeated(patternSecondTier));
    On(Event::OnThirdTierDeadZone, Repeated(patternThirdTier));
    On(Event::OnDeath, Cancel);
    On(Event::OnRunEnd, Cancel);
    On(Event::OnOutDeadZone, Cancel);
}

void VibrationEffect::OnFirstFrame() {
    const auto followSetting = [this] { SetVibration(AllStats::Global().Vibration); };
    // Subscribed directly and not through On, so that SetVibration does not remove the very
    // handler that can switch vibration on again.
    Subscribe(*this, Event::OnVibrationChanged, followSetting);
    AllStats::AddActionOnLoad(*this, followSetting);
}

} // namespace Morvale::Halcyn::Presentation
