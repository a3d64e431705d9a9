/*
 * Gives a new profile its starting values, repairs a loaded one and answers questions about the
 * inventory. `ReinitData` replaces the records with empty ones before it calls
 * `SaveInitializer::Init`, because `Init` leaves the inventory, the records and the run counters
 * untouched. `AfterLoad` works on a profile that already holds saved values, so it fills in only
 * what is absent or unusable. Both paths end by attributing the test groups, once the other values
 * are in place.
 */
#include "data/profile/save_data.h"

#include "framework/global_constants.h"
#include "framework/prelude.h"
#include "framework/utils/date_and_time.h"
#include "framework/utils/string_utils.h"

namespace Morvale::Halcyn::Data {
namespace {

void InitOptions(GlobalStats& global) {
    global.MasterVolume = 1.0f;
    global.MusicVolume = 0.4f;
    global.SFXVolume = 1.0f;
    global.Vibration = true;
    global.ObjectivesLocked = false;
    global.NormalizedSensibility = 0.5f;
    global.Language = StringUtils::ToLower(Services().device.language);
    global.NotificationActive = false;
    global.Notifications.Init(true);
    global.OptionControl.SetInputMode(InputMode::automatic);
    global.QualityLevel = VFXTier::medium;
}

/// A run cannot start in a ship that the player does not own.
void RepairSelectedShip(GlobalStats& global) {
    // An owned ship is kept as it is. Otherwise the first ship is both unlocked and selected,
    // since selecting it alone could leave the same mismatch behind.
    if (global.UnlockedShip.ContainShipName(global.SelectedShipName))
        return;
    global.UnlockedShip.AddUnlockedShip(UnlockedShip::firstShip);
    global.SelectedShipName = UnlockedShip::firstShip;
}

} // namespace

bool Inventory::HasNonConsumable(std::string_view key) const {
    return std::ranges::find(purchasesNonConsumable, key) != purchasesNonConsumable.end();
}

bool Inventory::HasSoftX2() const {
    return HasNonConsumable(GlobalConstants::SOFT_X2);
}

bool Inventory::HasStarterPack() const {
    return HasNonConsumable(GlobalConstants::STARTER_PACK);
}

void Inventory::AddConsumable(const std::string& key) {
    // A key that was never bought counts as 0, so its first purchase stores 1.
    purchasesConsumable[key] = SaturatingAdd(NumberOf(key), 1);
}

void Inventory::AddNonConsumable(const std::string& key) {
    // Keeps one entry for each key, so adding a product that is already owned changes nothing.
    if (!HasNonConsumable(key))
        purchasesNonConsumable.push_back(key);
}

int Inventory::NumberOf(const std::string& key) const {
    const int* count = purchasesConsumable.Find(key);
    return count ? *count : 0;
}

void SaveData::ReinitData() {
    Log::Message("Reinitialization of data");
    globalStats = GlobalStats();
    inventory = Inventory();
    recordStats = RecordStats();
    runStats = {};
    // This also empties `FirstLaunchDate`, which `Init` does not set; `AfterLoad` fills it when it
    // finds it absent.
    utilsStats = UtilsStats();
    SaveInitializer::Init(*this);
}

std::unique_ptr<MorvaleTools::SaveSystem::SerializableData> SaveData::Clone() const {
    return std::make_unique<SaveData>(*this);
}

void SaveInitializer::Init(SaveData& saveData) {
    GlobalStats& global = saveData.globalStats;
    global.ChangePlayerNickname(GlobalConstants::DEFAULT_NICKNAME);
    global.SocialID = GlobalConstants::DEFAULT_SOCIALID;
    global.playerLevel = PlayerLevelStat();
    global.CurrentChallenges = ChallengeStats();
    global.Difficulty = static_cast<int>(DifficultyLevel::Easy);

    global.SoftCurrency = GlobalConstants::SOFT_START;
    global.HardCurrency = GlobalConstants::HARD_START;
    // Energy starts full, at the same constant as its maximum.
    global.Energy = GlobalConstants::MAX_ENERGY_START;
    global.EnergyMax = GlobalConstants::MAX_ENERGY_START;

    global.Acceleration = PilotStat(PilotStat::Type::Acceleration);
    global.Brake = PilotStat(PilotStat::Type::Brake);
    global.Maneuverability = PilotStat(PilotStat::Type::Maneuverability);
    global.SelectedShipName = UnlockedShip::firstShip;
    global.BonusLevels.Init(true);
    global.BonusHighlight.Init(true);
    global.UnlockedShip.ResetAll();
    InitOptions(global);

    saveData.utilsStats.LastSaveDate = DateAndTime::GetNow(true);
    saveData.utilsStats.LocalTimeStamp = DateAndTime::GetTimeStamp();
    saveData.utilsStats.funnelSentEvents.clear();
    ABTestAttribution::AttributeGroups(saveData);
}

void SaveInitializer::AfterLoad(SaveData& saveData) {
    GlobalStats& global = saveData.globalStats;
    // `Init` passes true to these lists and `AfterLoad` passes false, as the lists already hold
    // what the save gave them.
    global.BonusLevels.Init(false);
    global.BonusHighlight.Init(false);
    global.Notifications.Init(false);

    UtilsStats& utils = saveData.utilsStats;
    // The default of -1 counts as no stamp, and so does 0.
    if (utils.LocalTimeStamp <= 0)
        utils.LocalTimeStamp = DateAndTime::GetTimeStamp();
    if (!utils.FirstLaunchDate)
        utils.FirstLaunchDate = DateAndTime::GetNow(true);

    // Must come before the ship repair: a player who selected the pack's ship would otherwise lose
    // that selection if the save did not list the ship as unlocked.
    if (saveData.inventory.HasStarterPack())
        global.UnlockedShip.AddUnlockedShip(GlobalConstants::STARTER_PACK_SHIP);
    RepairSelectedShip(global);

    // The flag is saved with the records, so the reset happens once and a rank reached afterwards
    // survives later loads.
    if (RecordStats& records = saveData.recordStats; !records.rankIsFixed) {
        records.highestRank.Reset(RecordStats::noRank);
        records.rankIsFixed = true;
    }
    ABTestAttribution::AttributeGroups(saveData);
}

} // namespace Morvale::Halcyn::Data
