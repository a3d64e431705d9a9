#pragma once

#include "data/profile/challenge_stats.h"
#include "data/profile/global_records.h"
#include "data/profile/progression.h"
#include "data/stats/saved_date.h"
#include "data/stats/stat_list.h"

#include <chrono>

namespace Morvale::Halcyn::Data {

/// What the device's wall clock shows, in no particular zone.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

/// The part of the profile that belongs to no run and no record. A new profile's values are `SaveInitializer`'s.
class GlobalStats final : public StatList {
public:
    static constexpr LocalTime minimumDate{std::chrono::local_days{std::chrono::year{1} / 1 / 1}};

    EditableStat<std::string> PlayerName; ///< change it with `ChangePlayerNickname`
    EditableStat<bool> CanChangeNickName = true;
    EditableStat<bool> IsBanned;
    EditableStat<std::string> SocialID; ///< the platform account that the profile belongs to

    Data::FTUE FTUE;
    PlayerLevelStat playerLevel;
    ChallengeStats CurrentChallenges;

    EditableStat<int> EnergyMax;
    ConsumableStat Energy;
    EditableStat<int> EnergyTimeStamp; ///< seconds since 1970 at which the current refill began
    ConsumableStat SoftCurrency;
    ConsumableStat HardCurrency;
    ConsumableStat AdCurrency;
    SavedDate<LocalTime> LastDidRefillAdCurrency = minimumDate;

    PilotStat Acceleration;
    PilotStat Brake;
    PilotStat Maneuverability;
    BonusDictionary BonusLevels;
    BonusHighlightDictionary BonusHighlight;
    Data::UnlockedThings UnlockedThings;
    ABTestingGroup energyTestGroup;
    Data::OptionControl OptionControl;
    EditableStat<std::string> SelectedShipName;
    Data::UnlockedShip UnlockedShip;
    TimeLimitedItems timeLimitedItems;
    bool godMode = false;

    EditableStat<float> MasterVolume; ///< 0 to 1, as are the two below
    EditableStat<float> MusicVolume;
    EditableStat<float> SFXVolume;
    EditableStat<std::string> Language;
    FTUEStep ftueStep;
    EditableStat<bool> NotificationActive;
    NotificationDictionary Notifications;
    EditableStat<int> Difficulty; ///< change it with `Difficulty::SetCurrent`
    Data::SaveBonusSlots SaveBonusSlots;
    EditableStat<Framework::VFXTier> QualityLevel;
    EditableStat<bool> Vibration;
    EditableStat<bool> ObjectivesLocked;       ///< the objectives stay on screen during a run
    EditableStat<float> NormalizedSensibility; ///< 0 to 1

    /// A list that the file format reserves; it is always written empty.
    struct ReservedList {
    } Emergency;

    void ChangePlayerNickname(const std::string& name);
    /// The factor on soft rewards.
    int BonusSoft() const;

    void ResetValues() override {}
    void FlushValues() override {}
};

} // namespace Morvale::Halcyn::Data
