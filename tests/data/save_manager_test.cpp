/*
 * Plays out the life of the save file on a real disk: when it is written, what becomes of one that
 * is refused or will not open, and what failed writes, kills and a slow save thread leave behind.
 * `Relaunch` quits the game, puts `HookedFiles` between it and the disk and runs the first load;
 * from then on `beforeFileOperation` can make a file operation throw or wait. The soft currency
 * tells profiles apart: a new one has 500, and `SoftOnDisk` reads what the file holds.
 */
#include "data/crypto/encoding.h"
#include "data/crypto/encryption.h"
#include "data/profile_test.h"
#include "engine/math/random.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <future>
#include <thread>

namespace Morvale::Halcyn::Testing {
namespace {

namespace fs = std::filesystem;
using namespace MorvaleTools::Encryption;

/// The real data folder, with a hook that may throw or wait before each operation.
struct HookedFiles final : Platform::Files {
    std::shared_ptr<Platform::Files> real;
    std::function<void(std::string_view operation)> before = [](std::string_view) {};

    Files& Before(std::string_view operation) const {
        // A hook that throws keeps the real operation from happening at all. `PathOf` goes around
        // the hook, so it is neither stopped nor counted.
        before(operation);
        return *real;
    }
    bool Exists(const std::string& name) const override { return Before("Exists").Exists(name); }
    std::optional<std::string> Read(const std::string& name) const override { return Before("Read").Read(name); }
    void Write(const std::string& name, std::string_view bytes) override { Before("Write").Write(name, bytes); }
    void Rename(const std::string& from, const std::string& to) override { Before("Rename").Rename(from, to); }
    void Delete(const std::string& name) override { Before("Delete").Delete(name); }
    std::string PathOf(const std::string& name) const override { return real->PathOf(name); }
};

class SaveTest : public ProfileTest {
protected:
    /// Quits; `whileOff` then has the data folder to itself, and the game starts again up to its first load.
    void Relaunch(const std::function<void()>& whileOff = [] {}) {
        Restart();
        whileOff();
        auto files = std::make_shared<HookedFiles>();
        files->real = Services().files;
        // Looks the member up at each call, so a test can change the behaviour without a relaunch.
        // The files have to be swapped before the frame below, which does the first load.
        files->before = [this](std::string_view operation) { beforeFileOperation(operation); };
        Services().files = files;
        AddServices();
        Frames();
    }

    void TearDown() override {
        // The order matters: the save thread may still be inside the old hook, and a hook may
        // refer to locals of a test that has ended, while quitting below can save once more.
        SaveManager::WaitForSave();
        beforeFileOperation = [](std::string_view) {};
        runtime.reset();
    }

    fs::path File(const std::string& suffix = "") const { return dataFolder.Path() / ("mySave.txt" + suffix); }

    std::string Bytes(const std::string& suffix = "") const {
        std::ifstream file(File(suffix), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    /// The soft currency that the file holds, which marks a profile in these tests; -1 when it holds no profile.
    int SoftOnDisk(const std::string& suffix = "") const {
        // Two bytes of byte-order mark come first. A missing file reads as empty, and `substr`
        // would throw, so the file has to exist.
        const auto loaded = SaveManager::Load<SaveData>(FromUtf16LeBytes(Bytes(suffix).substr(2)), false);
        SaveMarker::UnmarkSave();
        return loaded.Usable() ? loaded.root.globalStats.SoftCurrency.Value() : -1;
    }

    static ConsumableStat& Soft() { return AllStats::Global().SoftCurrency; }

    static std::string FileBytes(const std::string& text) { return "\xFF\xFE" + ToUtf16LeBytes(text); }

    static std::string ForeignText(int soft) {
        // The profile and the serializer are both copies, so the running game keeps its own
        // currency and device.
        SaveData profile = AllStats::saveData();
        profile.globalStats.SoftCurrency = soft;
        auto serializer = SaveManager::Serializer();
        serializer.DeviceUniqueIdentifier = "another device";
        return Encryption::Instance().EncryptSave(serializer.Serialize(profile));
    }

    std::function<void(std::string_view)> beforeFileOperation = [](std::string_view) {};
};

using SaveThreadTest = SaveTest;

TEST_F(SaveTest, TheProfileIsWrittenAtFirstLaunchOnPauseAndOnQuit) {
    EXPECT_EQ(SoftOnDisk(), 500);
    Soft() = 1;
    runtime->SetPaused(true);
    EXPECT_EQ(SoftOnDisk(), 1);
    runtime->SetPaused(false);

    AllStats::CurrentRun().score.single = 77;
    Relaunch();
    EXPECT_EQ(AllStats::CurrentRun().score.single, 77);
    EXPECT_FALSE(log.Contains("NOT VALID"));
}

TEST_F(SaveTest, NothingIsSavedBeforeTheFirstLoad) {
    const std::string before = Bytes();
    runtime.reset();
    // Restarted without its services, the game has no `AllStats` component to load the profile.
    Restart();
    EXPECT_FALSE(AllStats::Save(false));
    EXPECT_EQ(log.Take("Trying to save while data are not loaded !"), 1);
    EXPECT_EQ(Bytes(), before);
}

TEST_F(SaveTest, LoadActionsRunAtOnceWhenLoadedAndAgainUnlessOnlyOnce) {
    std::string calls;
    const Tracked owner;
    Relaunch([&] {
        AllStats::AddActionOnLoad(
            owner, [&] { calls += 'a'; }, true);
        AllStats::AddActionOnLoad(
            owner, [&] { calls += 'B'; }, false);
    });
    AllStats::AddActionOnLoad(
        owner, [&] { calls += 'c'; }, true);
    AllStats::AddActionOnLoad(
        owner, [&] { calls += 'D'; }, false);
    AllStats::Load();
    AllStats::RemoveActionOnLoad(owner);
    AllStats::Load();
    // The first load runs a and B. Added to a loaded profile, c and D run at once. The second load
    // runs B and D alone, and after the removal the third runs none of them.
    EXPECT_EQ(calls, "aBcDBD");
}

TEST_F(SaveTest, AnActionAddedByALoadActionRunsAtThatSameLoad) {
    std::string calls;
    const Tracked owner;
    const auto addAnother = [&] {
        calls += 'a';
        AllStats::AddActionOnLoad(
            owner, [&] { calls += 'n'; }, true);
    };
    Relaunch([&] { AllStats::AddActionOnLoad(owner, addAnother, true); });
    EXPECT_EQ(calls, "an") << "the profile counts as loaded while its load actions run";
    AllStats::Load();
    EXPECT_EQ(calls, "an");
}

TEST_F(SaveTest, ARefusedFileIsMovedAsideAndNeverOverAnEarlierOne) {
    const struct {
        std::string bytes;
        const char* warning;
        bool unreadable;
    } cases[] = {
        {"", "Decryption failed", false},
        {Bytes().substr(0, 1000), "Decryption failed", false},
        {FileBytes(ForeignText(9)), "Not the same device ID !", false},
        {FileBytes(Encryption::Instance().EncryptSave("{\"globalStats\":")), "Exception caught during", true},
    };
    for (const auto& refused : cases) {
        // The quit writes this 1 before the refused bytes replace the file, so the 500 below can
        // only come from a new profile.
        Soft() = 1;
        Relaunch([&] { std::ofstream(File(), std::ios::binary) << refused.bytes; });
        EXPECT_EQ(log.Take(refused.warning), 1) << refused.warning;
        EXPECT_EQ(AllStats::DataWereUnreadable(), refused.unreadable);
        EXPECT_EQ(Soft().Value(), 500);
        EXPECT_EQ(SoftOnDisk(), 500);
        log.Clear();
    }
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Bytes(fmt::format(".rejected-{}", i + 1)), cases[i].bytes);

    Soft() = 42;
    EXPECT_TRUE(SaveManager::KeepAside(AllStats::saveData()));
    EXPECT_EQ(SoftOnDisk(".rejected-5"), 42);
    EXPECT_EQ(SoftOnDisk(), 500);
}

TEST_F(SaveTest, AServerCopyMayBeForeignButAnUnreadableOneChangesNothing) {
    const std::string file = Bytes();
    // With `false` a profile of another device is taken, with `true` it is refused. The three
    // refusals that follow leave the 9 in memory, and not even the accepted copy is written to the
    // file by the load itself.
    ASSERT_TRUE(AllStats::Load(ForeignText(9), false));
    EXPECT_FALSE(AllStats::Load(ForeignText(8), true));
    EXPECT_FALSE(AllStats::Load(std::string(200, '!'), false));
    EXPECT_FALSE(AllStats::Load(Encryption::Instance().EncryptSave("[]"), false));
    EXPECT_EQ(Soft().Value(), 9);
    EXPECT_FALSE(AllStats::DataWereUnreadable());
    EXPECT_EQ(Bytes(), file);
    log.Clear();
}

TEST_F(SaveTest, AFileThatWillNotOpenIsStillThereAtTheNextLaunch) {
    Soft() = 7;
    const auto refuseReads = [&] {
        beforeFileOperation = [](std::string_view operation) {
            if (operation == "Read")
                throw Platform::FileError("permission denied");
        };
    };
    // The quit still writes the 7, as reads are refused only after it. The game then runs on a new
    // profile, which must not be saved over the file that it could not read.
    Relaunch(refuseReads);
    EXPECT_TRUE(AllStats::DataWereUnreadable());
    EXPECT_EQ(Soft().Value(), 500);
    EXPECT_FALSE(AllStats::Save(true));
    EXPECT_FALSE(AllStats::Save(false));

    Relaunch([&] { beforeFileOperation = [](std::string_view) {}; });
    EXPECT_EQ(Soft().Value(), 7);

    // This time a good profile is in memory, so the failed read costs nothing and saving stays
    // allowed.
    refuseReads();
    EXPECT_FALSE(AllStats::Load()) << "a reload keeps the profile that it has";
    EXPECT_EQ(Soft().Value(), 7);
    EXPECT_TRUE(AllStats::Save(false));
    EXPECT_EQ(log.Take("permission denied"), 2);
}

TEST_F(SaveTest, WhicheverOperationFailsARefusedFileSurvives) {
    const std::string foreign = FileBytes(ForeignText(9));
    // Each round lets a later operation fail, until the number passes the count of operations made
    // in the round before. The count starts after the quit, so the quit's own save is not part of
    // it.
    for (int failing = 1, operations = 1; failing <= operations; ++failing) {
        Relaunch([&] {
            fs::remove(File(".rejected-1"));
            std::ofstream(File(), std::ios::binary) << foreign;
            operations = 0;
            beforeFileOperation = [&](std::string_view) {
                if (++operations == failing)
                    throw Platform::FileError("injected");
            };
        });
        AllStats::Save(false);
        beforeFileOperation = [](std::string_view) {};
        EXPECT_EQ(log.Take("injected"), 1);
        EXPECT_TRUE(Bytes() == foreign || Bytes(".rejected-1") == foreign) << "operation " << failing;
        log.Clear();
    }
}

TEST_F(SaveTest, AFailedWriteIsReportedLeavesTheOldFileAndIsMadeGoodByTheNext) {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{1000, usual.rlim_max};
    // By default, going over the size limit would kill the process; with the signal ignored, the
    // write fails instead. Just the soft limit is lowered, so it can be raised again.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);

    // What stands in the place of the temporary file decides which system call fails.
    const std::pair<const char*, std::function<void()>> faults[] = {
        {"cannot create", [&] { fs::create_directory(File(".tmp")); }},
        {"disk full", [&] { fs::create_symlink("/dev/full", File(".tmp")); }},
        {"full half-way", [&] { setrlimit(RLIMIT_FSIZE, &tiny); }},
        {"cannot sync", [&] { fs::create_symlink("/dev/null", File(".tmp")); }},
    };
    // A directory cannot be opened for writing, `/dev/full` refuses the bytes, the limit stops the
    // file at 1000 of them, and `/dev/null` takes them all but cannot be synced.
    for (const auto& [name, breakDisk] : faults) {
        for (const bool threaded : {false, true}) {
            SCOPED_TRACE(name);
            const std::string before = Bytes();
            Soft().Gain(1);
            breakDisk();
            // With a thread, `Save` tells only that the work was begun; its outcome comes from
            // `WaitForSave`.
            const bool saved = AllStats::Save(threaded) && (!threaded || SaveManager::WaitForSave());
            setrlimit(RLIMIT_FSIZE, &usual);
            fs::remove(File(".tmp"));
            std::clearerr(stderr);

            EXPECT_FALSE(saved);
            EXPECT_EQ(log.Take("Could not write the save file"), 1);
            EXPECT_EQ(Bytes(), before);
            EXPECT_TRUE(AllStats::Save(false));
            EXPECT_EQ(SoftOnDisk(), Soft().Value());
        }
    }
    std::signal(SIGXFSZ, usualHandler);
}

TEST_F(SaveTest, AKillAtAnyMomentLeavesAWholeProfile) {
    const std::string texts[] = {ForeignText(1), ForeignText(2)};
    ASSERT_TRUE(SaveManager::DoSave(texts[0]));
    for (int kills = 0; kills < 60; ++kills) {
        // The child stays in the loop below until the kill, which leaves it no chance to clean up.
        // The parent waits for its end, so the child no longer writes while the bytes are
        // compared.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // Ready-made texts, so that the child spends its time in the file operations.
        for (int i = 1; child == 0; ++i)
            SaveManager::DoSave(texts[i % 2]);
        std::this_thread::sleep_for(std::chrono::microseconds(Random::Range(0, 15'000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        ASSERT_TRUE(Bytes() == FileBytes(texts[0]) || Bytes() == FileBytes(texts[1])) << "after kill " << kills;
    }
    Soft() = 3;
    EXPECT_TRUE(AllStats::Save(false)) << "a temporary file left behind is no obstacle";
    EXPECT_EQ(SoftOnDisk(), 3);
}

TEST_F(SaveTest, ADeletedSaveIsNotWrittenBack) {
    Soft() = 7;
    AllStats::Save(true);
    // The deletion has to hold against the save just begun, the frames that follow and the quit,
    // while the profile in memory goes on unchanged.
    AllStats::DeleteFileSave();
    Frames(3);
    EXPECT_EQ(Soft().Value(), 7);
    Relaunch([&] { EXPECT_FALSE(fs::exists(File())); });
    EXPECT_EQ(Soft().Value(), 500);
}

TEST_F(SaveThreadTest, RequestsFoldIntoOneSaveAtTheEndOfTheNextFrame) {
    std::vector<std::int64_t> saves;
    AllStats::OnSaving().Connect(SaveMarker::Instance(), [&] { saves.push_back(Time::FrameCount()); });
    SceneManager::Instance().Register("Empty", [](Scene&) {});
    SceneManager::Instance().Load("Empty");
    Frames(4);
    EXPECT_TRUE(saves.empty()) << "the scenes of the start-up ask for nothing";

    for (int frame = 0; frame < 2; ++frame) {
        Soft().Gain(1);
        Soft().Gain(1);
        Frames();
    }
    EXPECT_TRUE(SaveManager::WaitForSave());
    EXPECT_EQ(SoftOnDisk(), 504);
    SceneManager::Instance().Load("Empty");
    Frames(5);
    // All four gains land in the save of frame 7, 500 and 4 making 504. The scene loaded after
    // that asks for the save of frame 9.
    EXPECT_EQ(saves, (std::vector<std::int64_t>{7, 9}));
}

TEST_F(SaveThreadTest, ASaveSkippedWhileTheThreadIsBusyIsMadeLater) {
    // File operations go through the hook only after a relaunch.
    Relaunch();
    std::promise<void> disk;
    beforeFileOperation = [ready = disk.get_future().share()](std::string_view) { ready.wait(); };
    EXPECT_TRUE(AllStats::Save(true));
    Soft() = 2;
    Frames(10);
    EXPECT_EQ(log.Take("Not gonna save. Is already saving"), 1);

    disk.set_value();
    // Ends the save that began before the 2 was set; the frame after it makes the one that was
    // skipped.
    SaveManager::WaitForSave();
    Frames();
    SaveManager::WaitForSave();
    EXPECT_EQ(SoftOnDisk(), 2);
}

TEST_F(SaveThreadTest, ASlowThreadNeverWritesOverTheSaveOnQuit) {
    Relaunch();
    // Slows the save thread alone. Were its write to land after the one made on quit, the file
    // would hold the older 500 instead of the 2.
    beforeFileOperation = [main = std::this_thread::get_id()](std::string_view) {
        if (std::this_thread::get_id() != main)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
    };
    AllStats::Save(true);
    Soft() = 2;
    Relaunch();
    EXPECT_EQ(Soft().Value(), 2);
}

TEST_F(SaveThreadTest, ASaveHoldsTheProfileOfOneMomentWhileItKeepsChanging) {
    for (int round = 0; round < 10; ++round) {
        const int softAtSave = Soft();
        ASSERT_TRUE(AllStats::Save(true));
        for (int i = 0; i < 200; ++i) {
            Soft().Gain(1);
            AllStats::CurrentRun().totalDistance.single += 1;
            AllStats::RecordStats().UpdateEndOfRun(DifficultyLevel::Easy, 1, i, 1, "Corvel", 1);
        }
        // Puts a copy in the place of the profile while the thread may still be writing, so the
        // save cannot lean on the live one.
        AllStats::Install(AllStats::saveData());
        ASSERT_TRUE(SaveManager::WaitForSave());
        EXPECT_EQ(SoftOnDisk(), softAtSave);
    }
    EXPECT_FALSE(log.Contains("NOT VALID"));
}

} // namespace
} // namespace Morvale::Halcyn::Testing
