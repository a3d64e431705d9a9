/*
 * Tracks the gap between the ship and a chaser of fixed speed. Update moves the gap, publishes it
 * as a rate in the shared temporary stats, where FeedbackRate reads it, and passes that rate on to
 * the tier check. An event goes out only when the tier differs from the remembered one.
 */
#include "game/world/dead_zone.h"

#include "data/all_stats.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/controls/control_values.h"

namespace Morvale::Halcyn::Game {
namespace {

struct TierRange {
    DeadZone::TierDeadZone tier;
    double highestRate;
    EventKey<> event;
};

// Must stay sorted by highestRate, because the search takes the first entry that fits: 0.05 is
// Out, 0.2 First, 0.5 Second and 0.7 Third.
constexpr TierRange tierRanges[] = {{DeadZone::TierDeadZone::Out, 0.1, Event::OnOutDeadZone},
                                    {DeadZone::TierDeadZone::First, 0.33, Event::OnFirstTierDeadZone},
                                    {DeadZone::TierDeadZone::Second, 0.66, Event::OnSecondTierDeadZone},
                                    {DeadZone::TierDeadZone::Third, 1, Event::OnThirdTierDeadZone}};

} // namespace

DeadZone::DeadZone(float baseDistance, float speedRate, float maxRemotenessDistance, float minRemotenessDistance)
    : distance(baseDistance), maxRemotenessDistance(maxRemotenessDistance),
      minRemotenessDistance(minRemotenessDistance),
      speed(Lerp(ControlValues::acceleration().minForwardVelocity(), ControlValues::acceleration().maxForwardVelocity,
                 speedRate)) {}

float DeadZone::FeedbackRate() {
    return AllStats::Temporary().DeadZoneFeedbackRate;
}

void DeadZone::Update() {
    auto& run = AllStats::Temporary();
    const float candidate = distance + (run.PlayerForwardVelocity - speed) * Time::Delta();
    // The lower end is clamped, unlike the upper: a step to -0.3 stores 0, which
    // DeadZoneKillPlayer takes as caught.
    if (candidate <= maxRemotenessDistance)
        distance = std::max(candidate, 0.0f);
    // Linear inside the minimum distance: with a minimum of 20, a gap of 5 gives 1 - 5/20 = 0.75.
    run.DeadZoneFeedbackRate = distance >= minRemotenessDistance ? 0 : 1 - distance / minRemotenessDistance;
    CheckDeadZoneRate(run.DeadZoneFeedbackRate);
}

void DeadZone::CheckDeadZoneRate(float rate) {
    if (rate >= 1)
        return;
    // Below 1 the last entry always fits, so the iterator can be dereferenced.
    const TierRange& range = *std::ranges::find_if(
        tierRanges, [rate](const TierRange& candidate) { return static_cast<double>(rate) <= candidate.highestRate; });
    if (std::exchange(tierDeadZone, range.tier) != range.tier)
        InvokeUnmanaged(range.event);
}

std::string DeadZone::ToString() const {
    return fmt::format("FeedbackRate : {} Distance : {} Result : {}", FeedbackRate(), distance,
                       AllStats::Temporary().PlayerForwardVelocity - speed);
}

} // namespace Morvale::Halcyn::Game
