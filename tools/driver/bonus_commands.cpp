/*
 * Reports the bonuses and pickups of a run as part of `state`, and fills the profile's bonus slots
 * on command.
 */
#include "data/all_stats.h"
#include "driver/commands.h"
#include "engine/scene/scene.h"
#include "framework/utils/date_and_time.h"
#include "game/bonuses/activable_bonus.h"
#include "game/bonuses/bonus_values.h"
#include "game/bonuses/soft_spawner.h"

namespace Morvale::Halcyn::Drive {
namespace {

using namespace Game;

void DescribeBonuses(Json& state) {
    // Outside a scene with a SoftSpawner, `state` gets none of these entries.
    const auto* spawner = FindInScenes<SoftSpawner>();
    if (!spawner)
        return;
    // Made an array at once, so that with no bonus active the answer shows an empty list and not
    // null.
    Json active = Json::array();
    for (const auto* bonus : BonusValues::Values().GetObject().FindAll<ActivableBonus>())
        if (bonus->IsActive())
            active.push_back(ToString(bonus->bonusType));

    state["run"]["bonuses"] = std::move(active);
    state["run"]["pickups"] = spawner->softContainer->ChildCount();
    state["run"]["coins"] = AllStats::CurrentRun().compoundCollectedSoft.single;
    state["run"]["timeScale"] = Time::Scale();
}

/// Unlocks every bonus and puts each in an open slot, in the order of their list.
void Equip() {
    auto& profile = AllStats::Global();
    for (int slot = 0; const BonusObject& bonus : BonusValues::Data().bonusList) {
        // A bonus that is already unlocked keeps its level.
        if (!bonus.IsUnlocked())
            profile.BonusLevels[bonus.type].Upgrade();
        // Slots are filled from 0 upwards, and whatever they held before is replaced.
        profile.SaveBonusSlots[slot++] = {true, bonus.type, DateAndTime::GetTimeStamp()};
    }
}

} // namespace

void AddBonusCommands(Driver& driver) {
    driver.onDescribeState.Connect(driver, DescribeBonuses);
    driver.AddCommand("equip", [](Arguments&, Json&) { Equip(); });
}

} // namespace Morvale::Halcyn::Drive
