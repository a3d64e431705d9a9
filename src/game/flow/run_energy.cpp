/*
 * Works out what a run costs in energy and does the follow-up once that is paid: refill clock,
 * analytics and the full-tank notification.
 */
#include "game/flow/run_energy.h"

#include "data/all_stats.h"
#include "data/difficulty/difficulty.h"
#include "data/profile/refills.h"
#include "framework/localization/localization_manager.h"
#include "framework/notifications_mediator.h"
#include "framework/prelude.h"
#include "online/analytics/analytics_tracker.h"

namespace Morvale::Halcyn::Game::RunEnergy {

namespace {

constexpr int energyPerRun = 1;

void ScheduleEnergyFullNotification() {
    NotificationsMediator::CancelNotification(NotificationProfile::Energy);
    const int missing = AllStats::Global().EnergyMax - AllStats::Global().Energy;
    if (missing <= 0)
        return;
    // The running countdown covers the first missing unit, hence the minus one. With 3 missing,
    // 200 seconds left and 600 per gain, the notification is due in 200 + 600 * 2 = 1400 seconds.
    const int seconds = EnergyIncrementer::GetCountDownBeforeNextEnergyInSeconds() +
                        EnergyIncrementer::Instance().secondsBeforeEachGain * (missing - 1);
    NotificationsMediator::SetNotification(seconds,
                                           {Localize("ENERGY_NOTIF_TITLE"), Localize("ENERGY_NOTIF_DESCRIPTION")},
                                           NotificationProfile::Energy, true);
}

} // namespace

int Cost() {
    return Difficulty::Current() == DifficultyLevel::Easy ? 0 : energyPerRun;
}

void OnPaid(const std::string& action) {
    // Comes before the scheduling below, which reads the refill countdown. A free run skips it but
    // is still reported, with a cost of 0.
    if (Cost() > 0)
        EnergyIncrementer::OnSpentEnergy();
    Online::AnalyticsTracker::UseEnergy(action, Cost());
    ScheduleEnergyFullNotification();
}

} // namespace Morvale::Halcyn::Game::RunEnergy
