/*
 * Checks what the desktop layer keeps on disk: the data folder, the services opened on it and the
 * log. The cases work in the fixture's temporary folder. A DataFolder holds its folder alone for
 * as long as it lives, so a case that opens the same folder again first ends the earlier holder,
 * by a reset or by the end of a statement.
 */
#include "driver/temporary_folder.h"
#include "platform/desktop/data_folder.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/log_file.h"

#include <gtest/gtest.h>

namespace Platform::Desktop {
namespace {

namespace fs = std::filesystem;

struct DesktopTest : testing::Test {
    Morvale::Halcyn::Drive::TemporaryFolder folder;
};

TEST_F(DesktopTest, FilesStayInTheirFolderAndAreNeverRenamedOver) {
    DataFolder files(folder.Path() / "data");
    files.Write("deep/a", "one");
    files.Write("b", "two");
    EXPECT_THROW(files.Rename("deep/a", "b"), FileError);
    EXPECT_EQ(files.Read("b"), "two");
    EXPECT_EQ(files.Read("missing"), std::nullopt);
    // A missing file is an ordinary answer, nullopt, but a folder in the place of a file is an
    // error.
    EXPECT_THROW(files.Read("deep"), FileError);
    // The third name enters a folder and then climbs two levels, so its beginning alone does not
    // show that it leaves.
    for (const char* name : {"../escape", "/tmp/escape", "deep/../../escape", ""})
        EXPECT_THROW(files.Write(name, ""), FileError) << name;
}

TEST_F(DesktopTest, AWriteWhoseLastStepFailsIsReportedAndLeavesNothingBehind) {
    DataFolder files(folder.Path());
    files.Write("taken/inside", "old");
    EXPECT_THROW(files.Write("taken", "new"), FileError); // a file cannot be renamed over a folder
    EXPECT_EQ(files.Read("taken/inside"), "old");
    EXPECT_FALSE(files.Exists("taken.tmp"));
}

TEST_F(DesktopTest, OnlyOneCopyHoldsADataFolder) {
    std::optional<DataFolder> first(folder.Path());
    EXPECT_THROW(DataFolder{folder.Path()}, FileError);
    first.reset();
    EXPECT_NO_THROW(DataFolder{folder.Path()});
}

TEST_F(DesktopTest, TheDeviceIdAndPreferencesOutliveTheProcessButBelongToTheFolder) {
    // The services live only to the end of the statement that calls this, so each call stands for
    // a new start of the program on the same files.
    const auto open = [&](const char* name) { return OpenServices("halcyn", folder.Path() / name); };
    const std::string id = open("a").device.id;
    open("a").store->Set("key", "value");

    EXPECT_EQ(open("a").device.id, id);
    EXPECT_EQ(open("a").store->Get("key"), "value");
    EXPECT_NE(open("b").device.id, id);

    open("a").files->Write("preferences.json", "[1, ");
    EXPECT_EQ(open("a").store->Get("key"), std::nullopt);
}

TEST_F(DesktopTest, TheLogNamesFilesOfTheDataFolderRelativeToIt) {
    const fs::path data = folder.Path() / "data";
    // Both paths contain the text of the data folder's path, one as the start of a longer name and
    // one in the middle, so neither may be shortened.
    const std::string outside = (folder.Path() / "data2" / "b").string();
    const std::string further = "/elsewhere" + (data / "b").string();
    std::string heard;
    const Log::Listener listener([&](const LogEntry& entry) { heard = entry.message; });
    {
        const DataFolder files(data);
        const LogFile log(data / "log");
        Log::Warning("Cannot read {}, \"{}\", {} or {}", (data / "deep" / "a").string(), (data / "a").string(), outside,
                     further);
        EXPECT_EQ(*files.Read("log"), fmt::format("[warning] Cannot read deep/a, \"a\", {} or {}\n", outside, further));
        EXPECT_EQ(heard, fmt::format("Cannot read deep/a, \"a\", {} or {}", outside, further));
    }
    Log::Warning("Cannot read {}", (data / "a").string());
    EXPECT_EQ(heard, "Cannot read " + (data / "a").string()) << "the folder has gone";
}

TEST_F(DesktopTest, TheLogFileIsBounded) {
    // The texts alone come to 790 bytes with their line ends, more than two files of 200 can hold,
    // so the oldest have to go.
    const LogFile log(folder.Path() / "log", 200);
    for (int i = 0; i < 100; ++i)
        Log::Message("line {}", i);
    EXPECT_GT(fs::file_size(folder.Path() / "log"), 0u);
    EXPECT_LE(fs::file_size(folder.Path() / "log"), 200u);
    EXPECT_LE(fs::file_size(folder.Path() / "log.old"), 200u);
}

} // namespace
} // namespace Platform::Desktop
