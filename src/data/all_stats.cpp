/*
 * Keeps the player's profile in one process-wide `Profile` and moves it to and from the save file.
 * The first frame installs the cipher functions and then loads, in that order, since the load has
 * to decipher the file. `Load` decides whether what was read replaces the profile, `Install` puts
 * it in place and runs the load actions, and `Save` hands it to `SaveManager`.
 */
#include "data/all_stats.h"

#include "data/crypto/encryption.h"
#include "data/save/save_manager.h"
#include "data/save/save_marker.h"

namespace Morvale::Halcyn::Data {

using MorvaleTools::Encryption::Encryption;
using MorvaleTools::SaveSystem::LoadOutcome;
using MorvaleTools::SaveSystem::SaveManager;

namespace {

struct Profile {
    // Empty until the first `Install`; this alone decides `DataAreLoaded`.
    std::optional<SaveData> saveData;
    TemporaryStats temporaryStats;
    bool dataWereUnreadable = false;
    Signal<> onLoading;
    Signal<> onSaving;
};

Profile& State() {
    return Global<Profile>();
}

void InstallSaveCipher() {
    const Encryption& cipher = Encryption::Instance();
    // The functions hold copies, since the save thread may not reach the application's globals.
    SaveManager::SetEncryptionAndDecryptionMethods(
        [cipher](const std::string& json) { return cipher.EncryptSave(json); },
        [cipher](const std::string& text) { return cipher.DecryptSave(text); });
    // Taken from the same key material as the cipher, so that both follow the settings together.
    SaveManager::Serializer().digestConstant = cipher.Material().digestConstant;
}

} // namespace

bool AllStats::DataAreLoaded() {
    return State().saveData.has_value();
}

SaveData& AllStats::saveData() {
    auto& profile = State().saveData;
    if (!profile)
        throw NullReferenceError("The profile is not loaded yet");
    return *profile;
}

TemporaryStats& AllStats::Temporary() {
    return State().temporaryStats;
}

bool AllStats::DataWereUnreadable() {
    return State().dataWereUnreadable;
}

void AllStats::SetDataWereUnreadable(bool value) {
    State().dataWereUnreadable = value;
}

void AllStats::RequestSave(bool threadIt) {
    SaveMarker::MarkToSave(threadIt);
}

bool AllStats::Save(bool threadIt) {
    if (!DataAreLoaded()) {
        Log::Message("Trying to save while data are not loaded !");
        return false;
    }
    // Stamped before the profile is handed over, so that the date is part of what is written.
    UtilsStats().LastSaveDate = Time::UtcNow();
    const bool saved = SaveManager::Save(saveData(), threadIt);
    // Raised after a failed save too; only the caller learns the result.
    OnSaving()();
    return saved;
}

Signal<>& AllStats::OnSaving() {
    return State().onSaving;
}

bool AllStats::Load(const std::string& content, bool compareHash) {
    auto loaded = SaveManager::Load<SaveData>(content, compareHash);
    // In the first frame, an `Unopenable` file with no profile in memory gives `true && false`, so
    // the load goes on and installs the root that came back. With a profile in memory the same
    // outcome keeps it. A text passed in has to be usable in either case.
    const bool keepsProfile =
        content.empty() ? loaded.outcome == LoadOutcome::Unopenable && DataAreLoaded() : !loaded.Usable();
    if (keepsProfile)
        return false;
    // Set before `Install`, so that the load actions already see the value of this load.
    SetDataWereUnreadable(loaded.Unreadable());
    Install(std::move(loaded.root));
    return true;
}

void AllStats::Install(SaveData profile) {
    State().saveData = std::move(profile);
    State().temporaryStats = TemporaryStats();
    SaveInitializer::AfterLoad(saveData());
    State().onLoading();
    // Comes after the load actions, so a save that they mark while reacting to the load is
    // unmarked too.
    SaveMarker::UnmarkSave();
}

void AllStats::AddActionOnLoad(const Tracked& owner, std::function<void()> action, bool onlyOnce) {
    if (!onlyOnce) {
        State().onLoading.Connect(owner, action);
    } else if (!DataAreLoaded()) {
        // The connection outlives the first load, so the closure remembers that it has run: the
        // first call turns `done` from false to true and acts, the second finds it true and does
        // nothing. The flag changes before `action` runs, so a load started by the action does not
        // repeat it. With a profile already loaded nothing is connected, as the call below is the
        // only one.
        State().onLoading.Connect(owner, [action, done = false]() mutable {
            if (!std::exchange(done, true))
                action();
        });
    }
    if (DataAreLoaded())
        action();
}

void AllStats::RemoveActionOnLoad(const Tracked& owner) {
    State().onLoading.Disconnect(owner);
}

void AllStats::DeleteFileSave() {
    // Saving goes on as before when the file could not be deleted.
    if (SaveManager::DeleteFile())
        SaveManager::StopSaving();
}

void AllStats::OnFirstFrame() {
    InstallSaveCipher();
    Load();
}

void AllStats::OnFrame() {
    if (!DataAreLoaded())
        return;
    Data::UtilsStats& utils = UtilsStats();
    utils.elapsedTime += Time::UnscaledDelta();
    // One frame counts at most one second and carries the rest: 0.7 s held plus a frame of 0.5 s
    // make 1.2 s, which adds a second and leaves 0.2 s. The surplus of a very long frame is
    // counted over the following ones.
    if (utils.elapsedTime > 1) {
        utils.secondsInGame = SaturatingAdd(utils.secondsInGame, 1);
        utils.elapsedTime -= 1;
    }
}

} // namespace Morvale::Halcyn::Data
