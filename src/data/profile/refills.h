#pragma once

#include "data/profile/global_stats.h"
#include "framework/singleton.h"

namespace Engine {
class AssetNode;
}

namespace Morvale::Halcyn::Data {

/// Gives energy back as the device's clock runs, time spent away included.
class EnergyIncrementer : public Singleton<EnergyIncrementer> {
public:
    explicit EnergyIncrementer(const AssetNode& tuning);

    const int secondsBeforeEachGain;

    static int GetElapsedSecondsSinceLastTimeStamp();
    /// More than one period while the clock stands before the stamp.
    static int GetCountDownBeforeNextEnergyInSeconds();
    /// Call it after taking a point: the first one out of a full tank starts the clock.
    static void OnSpentEnergy();

    void OnFrame() override { CheckElapsedTimeForEnergy(); }

private:
    void CheckElapsedTimeForEnergy() const;
};

/// Sets the advert credit to its allowance at fixed hours of the device's local day.
class AdCurrencyIncrementer : public Singleton<AdCurrencyIncrementer> {
public:
    explicit AdCurrencyIncrementer(const AssetNode& tuning);

    const int maxNumberOfEnergy;
    const std::vector<int> hoursOfReinit;

    /// The latest refill hour at or before that date.
    LocalTime GetLastShouldRefillDate(LocalTime date) const;

    void OnFrame() override;
};

} // namespace Morvale::Halcyn::Data
