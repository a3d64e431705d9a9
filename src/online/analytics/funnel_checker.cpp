#include "online/analytics/funnel_checker.h"

#include "data/all_stats.h"
#include "online/analytics/analytics_tracker.h"

namespace Morvale::Halcyn::Online {
namespace {

using namespace std::chrono_literals;

/// Profiles first launched before this are not followed at all.
constexpr auto dateV1 = std::chrono::sys_days(2020y / 5 / 13) + 14h;
/// From this first launch on, an event's name carries the profile's test group.
constexpr auto dateV2 = std::chrono::sys_days(2020y / 5 / 25) + 14h;

/// By step.
constexpr std::array retentionEventName{"FirstLoading", "FirstRun",   "FirstReward",  "FirstChallenge",
                                        "UnlockNormal", "UnlockHard", "UnlockExtreme"};

} // namespace

void FunnelChecker::SendEvent(eRetentionStep step) {
    const UtilsStats& utils = AllStats::UtilsStats();
    const auto launchedBefore = [&](auto date) { return utils.FirstLaunchDate && *utils.FirstLaunchDate < date; };
    if (launchedBefore(dateV1))
        return;
    const std::string suffix = launchedBefore(dateV2) ? "" : "_" + AllStats::Global().energyTestGroup.GroupName();

    for (const char* stepName : retentionEventName | std::views::take(static_cast<int>(step) + 1)) {
        const std::string name = stepName + suffix;
        if (std::ranges::count(utils.funnelSentEvents, name) == 0)
            AnalyticsTracker::SendCustomEvent(name, AnalyticsTracker::ElapsedTimeBetwennFirstLaunch());
    }
}

} // namespace Morvale::Halcyn::Online
