/*
 * Answers the base handler's questions about the local profile and lets the player settle a
 * conflict with the server's copy. `DisplaySaveChoice` stores the server's content and the
 * callback, then raises an event with both profiles. The answer arrives through a second event,
 * subscribed to on the first frame, and `ChooseSave` passes it to the stored callback.
 */
#include "online/network/halcyn_level/save_handler.h"

#include "data/all_stats.h"
#include "data/save/save_manager.h"
#include "framework/events/halcyn_object_extensions.h"
#include "framework/global_constants.h"
#include "online/network/halcyn_level/gift_handler.h"
#include "online/network/halcyn_level/network_manager.h"
#include "online/network/middle_level/social_handler.h"

namespace Morvale::Halcyn::Online {

using MorvaleTools::SaveSystem::SaveManager;

void NetworkSaveHandlerHalcynLevel::OnFirstFrame() {
    Register(*this, Event::OnSaveConflict);
    Subscribe(*this, Event::OnSelecteSave, &NetworkSaveHandlerHalcynLevel::ChooseSave);
}

// New means that every value tested here is still at its start; a single nonzero highest score is
// enough to make the profile a played one. The larger tank group starts one `ENERGY_MAX_INCREMENT`
// higher, and without that term its untouched profiles would pass for played ones.
bool NetworkSaveHandlerHalcynLevel::LocalDataAreNew() const {
    using namespace GlobalConstants;
    const GlobalStats& global = AllStats::Global();
    const bool largerTank = global.energyTestGroup.Group() == ABTestAttribution::largerTankGroup;
    const auto hasScore = [](DifficultyLevel level) { return AllStats::RecordStats().highestScore[level] != 0; };
    return global.EnergyMax == MAX_ENERGY_START + (largerTank ? ENERGY_MAX_INCREMENT : 0) &&
           global.SoftCurrency == SOFT_START && global.HardCurrency == HARD_START && global.playerLevel.Total() == 0 &&
           global.BonusLevels.IsDefaultState() && global.UnlockedShip.ShipCount() == 1 &&
           std::ranges::none_of(allDifficultyLevels, hasScore);
}

bool NetworkSaveHandlerHalcynLevel::LocalDataWereUnreadeable() const {
    return AllStats::DataWereUnreadable();
}

void NetworkSaveHandlerHalcynLevel::MarkDataAsReadable() {
    AllStats::SetDataWereUnreadable(false);
}

bool NetworkSaveHandlerHalcynLevel::MayReplaceLocalData() const {
    return NetworkManagerHalcynLevel::BetweenRuns();
}

// A new profile has no progress to lose, so it counts as kept without any copy being made.
bool NetworkSaveHandlerHalcynLevel::KeepLocalDataAside() {
    return LocalDataAreNew() || SaveManager::KeepAside(AllStats::saveData());
}

// Works on a copy, so the live profile keeps its date and play time. Clearing both lets two saves
// that differ only there, say by 40 and 900 seconds in game, share a fingerprint. The serialized
// text is dropped; the call is made for the `Sha256` read after it.
std::string NetworkSaveHandlerHalcynLevel::LocalFingerprint() const {
    SaveData profile = AllStats::saveData();
    profile.utilsStats.LastSaveDate.reset();
    profile.utilsStats.secondsInGame = 0;
    SaveManager::Serializer().Serialize(profile);
    return profile.Sha256;
}

void NetworkSaveHandlerHalcynLevel::DisplaySaveChoice(const ServerContent& content, SaveChosen onSaveChosen) {
    Log::Warning("DisplaySaveChoice");
    NetworkSocialHandlerMiddleLevel::Instance().UndisplayWaiting();
    // Both fields are set before the event goes out, so a listener that answers during `Invoke`
    // already finds them.
    currentContent = content;
    CurrentOnSaveChosen = std::move(onSaveChosen);
    Invoke(*this, Event::OnSaveConflict, AllStats::saveData(),
           NetworkGiftHandlerHalcynLevel::ReadServerCopy(currentContent.saveContent).value());
}

// An answer with no conflict waiting finds an empty callback and does nothing. Both fields are
// emptied before the callback runs, so it may itself open a new conflict.
void NetworkSaveHandlerHalcynLevel::ChooseSave(bool keepLocal) {
    // Only once: a second answer would pay the gifts again.
    if (const SaveChosen onSaveChosen = std::exchange(CurrentOnSaveChosen, {}))
        onSaveChosen(keepLocal, std::exchange(currentContent, {}));
}

} // namespace Morvale::Halcyn::Online
