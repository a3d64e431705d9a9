#pragma once

#include "data/profile/global_stats.h"
#include "data/profile/record_stats.h"
#include "data/profile/run_stats.h"
#include "data/save/serializable_data.h"
#include "platform/clock.h"

namespace Morvale::Halcyn::Data {

/// The shop's products that the player owns. No change to it requests a save.
struct Inventory {
    OrderedMap<std::string, int> purchasesConsumable;
    std::vector<std::string> purchasesNonConsumable;
    std::vector<std::string> pendingTransactions;

    bool HasNonConsumable(std::string_view key) const;
    bool HasSoftX2() const;
    bool HasStarterPack() const;

    void AddConsumable(const std::string& key);
    void AddNonConsumable(const std::string& key);
    int NumberOf(const std::string& key) const;
};

/// Bookkeeping. No change to it requests a save.
struct UtilsStats {
    std::optional<SavedDate<Platform::UtcTime>> LastSaveDate;
    std::optional<SavedDate<Platform::UtcTime>> FirstLaunchDate;
    int LocalTimeStamp = -1; ///< seconds since 1970; the profile's stamp on the server
    int secondsInGame = 0;
    bool triedToConnectOnce = false;
    float elapsedTime = 0;           ///< seconds not yet counted in `secondsInGame`; not saved
    bool hasBeatenHighScore = false; ///< a record waits to be offered to the server
    std::vector<std::string> funnelSentEvents;
};

/// The whole profile. It is a plain value: a copy shares nothing with it.
class SaveData final : public MorvaleTools::SaveSystem::SerializableData {
public:
    GlobalStats globalStats;
    Inventory inventory;
    std::array<RunStats, allDifficultyLevels.size()> runStats;
    UtilsStats utilsStats;
    RecordStats recordStats;

    void ReinitData() override;
    const MorvaleTools::SaveSystem::Schema& Fields() const override;
    std::unique_ptr<SerializableData> Clone() const override;
};

namespace SaveInitializer {

/// The values of a new profile.
void Init(SaveData& saveData);
/// The repairs that follow every load.
void AfterLoad(SaveData& saveData);

} // namespace SaveInitializer
} // namespace Morvale::Halcyn::Data
