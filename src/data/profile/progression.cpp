/*
 * Decides which difficulties are open, moves a new player through the first stages, and draws a
 * test group once per profile. The level reached in one difficulty opens the next, so AddLevel and
 * MaxLevelTier both rest on Locked. Once a group is drawn, the action listed for it may change the
 * same profile.
 */
#include "data/profile/progression.h"

#include "data/all_stats.h"
#include "engine/math/random.h"
#include "framework/global_constants.h"

#include <numeric>

namespace Morvale::Halcyn::Data {

bool PlayerLevelStat::Locked(DifficultyIndex difficulty) const {
    if (difficulty.value >= levelRequirements.size())
        return true;
    // Difficulty 0 is open from the start. For the others the level one below counts: 4 in
    // difficulty 0 keeps difficulty 1 locked, 5 opens it.
    return difficulty.value > 0 && value[difficulty.value - 1] < levelRequirements[difficulty.value];
}

bool PlayerLevelStat::AddLevel(DifficultyIndex difficulty, int levels) {
    // Read before the levels are added, since they may open the next difficulty. For the last
    // difficulty the answer is true, as Locked says so beyond the table.
    const bool nextWasLocked = Locked(difficulty.value + 1);
    (*this)[difficulty] = SaturatingAdd((*this)[difficulty], levels);
    return nextWasLocked;
}

int PlayerLevelStat::GetAnticipated(DifficultyIndex difficulty) const {
    return SaturatingAdd((*this)[difficulty], AllStats::Run()[difficulty].levelReward.single);
}

bool PlayerLevelStat::Beginner() const {
    constexpr int firstSeasonedLevel = 2;
    // Level 1 in Easy still counts as a beginner; one unpaid level on top makes 2 and ends it.
    return GetAnticipated(DifficultyLevel::Easy) < firstSeasonedLevel;
}

int PlayerLevelStat::Total() const {
    return std::accumulate(value.begin(), value.end(), 0, SaturatingAdd);
}

int PlayerLevelStat::MaxLevelTier() const {
    int tier = static_cast<int>(DifficultyLevel::Extreme);
    // Stops at 0 at the latest, which is never locked.
    while (Locked(tier))
        --tier;
    return tier;
}

std::string PlayerLevelStat::ToString() const {
    return fmt::format("[{0}, {1}, {2}, {3}]", value[0].Value(), value[1].Value(), value[2].Value(), value[3].Value());
}

Signal<>& FTUE::OnNextStage() {
    struct NextStageSignal : Signal<> {};
    return Global<NextStageSignal>();
}

void FTUE::NextStage() {
    if (ended())
        return;
    // Stored before the signal, so that a listener reading stage() finds the new one.
    SetValue(value + 1);
    OnNextStage()();
}

void FTUE::NextTutorialStage() {
    tutorialStage = SaturatingAdd(tutorialStage, 1);
}

std::string ValueText(eFTUEStep value) {
    // In enumerator order, because the value is the index.
    constexpr std::array names{"BrandNew", "FirstChallengeComplete", "WaitingForSecondRun", "SecondRunComplete",
                               "Ended"};
    return names.at(static_cast<std::size_t>(value));
}

void FTUEStep::GotoNextStep() {
    if (value < eFTUEStep::Ended)
        SetValue(static_cast<eFTUEStep>(static_cast<int>(value) + 1));
}

std::string ABTestingGroup::GroupName() const {
    return HasGroup() ? fmt::format("Group{0}", value) : "NoGroup";
}

void ABTestingGroup::Attribute(int numberOfGroups) {
    if (!HasGroup())
        SetValue(Random::Range(1, numberOfGroups + 1));
}

void ABTestingGroup::Attribute(SaveData& saveData, std::span<const GroupAction> groupActions) {
    if (HasGroup() || groupActions.empty())
        return;
    Attribute(static_cast<int>(groupActions.size()));
    // Groups count from 1 and entries from 0: group 2 of the energy test picks entry 1, which is
    // empty, so nothing runs.
    if (const GroupAction& action = groupActions[static_cast<std::size_t>(value - 1)])
        action(saveData, value);
}

void ABTestAttribution::AttributeGroups(SaveData& saveData) {
    const ABTestingGroup::GroupAction energyGroups[] = {IncrementEnergyForGroupA, nullptr};
    saveData.globalStats.energyTestGroup.Attribute(saveData, energyGroups);
}

void ABTestAttribution::AttributeGroups() {
    AttributeGroups(AllStats::saveData());
}

void ABTestAttribution::IncrementEnergyForGroupA(SaveData& saveData, int /*group*/) {
    GlobalStats& global = saveData.globalStats;
    global.Energy.Gain(GlobalConstants::ENERGY_MAX_INCREMENT);
    global.EnergyMax = SaturatingAdd(global.EnergyMax, GlobalConstants::ENERGY_MAX_INCREMENT);
}

} // namespace Morvale::Halcyn::Data
