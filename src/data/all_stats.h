#pragma once

#include "data/profile/save_data.h"
#include "data/profile/temporary_stats.h"
#include "framework/singleton.h"

namespace Morvale::Halcyn::Data {

/// The owner of the profile. The component loads it in its first frame and counts the time played; everything else is
/// static, and main thread only. A load replaces the profile's contents, so fetch them at the moment of use.
class AllStats : public Singleton<AllStats> {
public:
    using SaveData = Data::SaveData;

    struct RunStatsGetterClass {
        RunStats& operator[](DifficultyIndex difficulty) const { return saveData().runStats.at(difficulty.value); }
    };

    static bool DataAreLoaded();

    // These throw `NullReferenceError` before the first load.
    static SaveData& saveData();
    static GlobalStats& Global() { return saveData().globalStats; }
    static RunStatsGetterClass Run() { return {}; }
    /// The counters of the current difficulty.
    static RunStats& CurrentRun() { return Run()[Global().Difficulty.Value()]; }
    static Data::UtilsStats& UtilsStats() { return saveData().utilsStats; }
    static Data::RecordStats& RecordStats() { return saveData().recordStats; }
    static Data::Inventory& Inventory() { return saveData().inventory; }

    static TemporaryStats& Temporary();

    /// The last load found a text that deciphered but could not be read.
    static bool DataWereUnreadable();
    static void SetDataWereUnreadable(bool value);

    /// One save, at the end of the next frame, for all the requests made until then.
    static void RequestSave(bool threadIt = true);
    /// Saves now. False when the file was not written or, threaded, when the save thread did not take it; the failure
    /// is logged and the old file is whole.
    static bool Save(bool threadIt);
    /// After each `Save`; the save thread may still be writing.
    static Signal<>& OnSaving();

    /// Empty `content` reads the save file, and gives a new profile when that is of no use. Any other is the text of a
    /// save file. False, and the profile stays as it is, when that text cannot be used or the file no longer opens.
    /// `compareHash` refuses a profile written on another device.
    static bool Load(const std::string& content = {}, bool compareHash = true);
    /// Makes that the profile, as a load does.
    static void Install(SaveData profile);

    /// Runs `action` after every load, and at once when there has been one; with `onlyOnce`, just the first time.
    static void AddActionOnLoad(const Tracked& owner, std::function<void()> action, bool onlyOnce = false);
    /// Drops all of that owner's actions.
    static void RemoveActionOnLoad(const Tracked& owner);

    /// The profile in memory stays, but is not saved again, so that the next start is a fresh one.
    static void DeleteFileSave();

    void OnFirstFrame() override;
    void OnFrame() override;
};

} // namespace Morvale::Halcyn::Data
