/*
 * Refills energy and advert credit by the device's clock, checked on each frame once the profile
 * is loaded. Energy comes back one point for each whole period since a stamp in UTC seconds, while
 * advert credit is set anew when a fixed hour of the local day has passed. Both keep their last
 * refill time in the profile.
 */
#include "data/profile/refills.h"

#include "data/all_stats.h"
#include "engine/assets/asset_node.h"
#include "framework/utils/date_and_time.h"

namespace Morvale::Halcyn::Data {
namespace {

constexpr int hoursPerDay = 24;

int ReadAtLeast(const AssetNode& node, int minimum) {
    const int number = node.As<int>();
    node.Require(number >= minimum, fmt::format("must be at least {}", minimum));
    return number;
}

std::vector<int> ReadHours(const AssetNode& node) {
    const auto hours = node.As<std::vector<int>>();
    // GetLastShouldRefillDate walks back until it meets a listed hour, so an empty list would keep
    // it looping for ever.
    node.Require(!hours.empty(), "needs at least one hour");
    for (const int hour : hours)
        node.Require(hour >= 0 && hour < hoursPerDay, "an hour is from 0 to 23");
    return hours;
}

int DeviceTimeStamp() {
    return DateAndTime::GetTimeStamp(Time::UtcNow());
}

LocalTime DeviceLocalTime() {
    const Platform::UtcTime now = Time::UtcNow();
    return LocalTime(now.time_since_epoch() + Services().clock->LocalOffset(now));
}

} // namespace

// At least 1, because the period is used as a divisor.
EnergyIncrementer::EnergyIncrementer(const AssetNode& tuning)
    : secondsBeforeEachGain(ReadAtLeast(tuning["secondsBeforeEachGain"], 1)) {}

int EnergyIncrementer::GetElapsedSecondsSinceLastTimeStamp() {
    return TruncateToInt(static_cast<double>(DeviceTimeStamp()) - AllStats::Global().EnergyTimeStamp);
}

int EnergyIncrementer::GetCountDownBeforeNextEnergyInSeconds() {
    const int period = Instance().secondsBeforeEachGain;
    // With a period of 300, 700 elapsed seconds leave 200. A clock 50 seconds before the stamp
    // gives 350.
    return SaturatingAdd(period, -(GetElapsedSecondsSinceLastTimeStamp() % period));
}

void EnergyIncrementer::OnSpentEnergy() {
    GlobalStats& global = AllStats::Global();
    // With a maximum of 5, going from 5 to 4 sets the stamp, but going from 4 to 3 leaves the
    // running period alone.
    if (global.Energy == SaturatingAdd(global.EnergyMax, -1))
        global.EnergyTimeStamp = DeviceTimeStamp();
}

void EnergyIncrementer::CheckElapsedTimeForEnergy() const {
    if (!AllStats::DataAreLoaded())
        return;
    GlobalStats& global = AllStats::Global();
    if (global.Energy >= global.EnergyMax)
        return;
    // At 300 seconds a gain, 700 seconds make 2 gains; the stamp then moves by 600 and 100 seconds
    // carry over.
    const int gains = GetElapsedSecondsSinceLastTimeStamp() / secondsBeforeEachGain;
    if (gains <= 0)
        return;
    global.Energy = std::max(0, std::min(SaturatingAdd(global.Energy, gains), global.EnergyMax.Value()));
    // What has passed of the next period still counts.
    global.EnergyTimeStamp = SaturatingAdd(global.EnergyTimeStamp, gains * secondsBeforeEachGain);
}

AdCurrencyIncrementer::AdCurrencyIncrementer(const AssetNode& tuning)
    : maxNumberOfEnergy(ReadAtLeast(tuning["maxNumberOfEnergy"], 0)),
      hoursOfReinit(ReadHours(tuning["hoursOfReinit"])) {}

LocalTime AdCurrencyIncrementer::GetLastShouldRefillDate(LocalTime date) const {
    using namespace std::chrono;
    auto hour = floor<hours>(date);
    // With hours 6 and 18, 14:30 leads back to 6:00, and 3:00 to 18:00 of the day before.
    while (std::ranges::find(hoursOfReinit, (hour - floor<days>(hour)).count()) == hoursOfReinit.end())
        hour -= hours(1);
    return hour;
}

void AdCurrencyIncrementer::OnFrame() {
    if (!AllStats::DataAreLoaded())
        return;
    GlobalStats& global = AllStats::Global();
    // Several missed hours give one refill, and a clock set back gives none until a refill hour
    // later than the saved one.
    if (const LocalTime due = GetLastShouldRefillDate(DeviceLocalTime()); due > global.LastDidRefillAdCurrency) {
        global.LastDidRefillAdCurrency = due;
        global.AdCurrency = maxNumberOfEnergy;
    }
}

} // namespace Morvale::Halcyn::Data
