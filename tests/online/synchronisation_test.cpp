/*
 * Plays out what happens when the profile on a device and the copy on the server differ. The
 * decision itself is first checked as a table, without a game. The other tests begin with a first
 * device whose profile has been uploaded, then change the device, the account, the clock or the
 * server's answers. The soft currency marks which profile won: Soft reads it from the running
 * game, UploadedSoft from the last upload, and KeptAside from the profiles that were replaced.
 */
#include "online_test.h"

#include "data/crypto/encoding.h"
#include "data/crypto/encryption.h"
#include "data/save/save_manager.h"
#include "online/network/middle_level/save_handler.h"

#include <fstream>
#include <set>

namespace Morvale::Halcyn::Testing {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using Handler = Online::NetworkSaveHandlerMiddleLevel;

class Synchronisation : public OnlineTest {
protected:
    /// The first device has connected and uploaded a played profile.
    void SetUp() override {
        StartPlayed();
        ConnectWell();
        TakeRequests();
    }

    // Decodes the last upload in the server's whole list, also one that TakeRequests has passed.
    // With no upload at all the conversion to a string throws.
    int UploadedSoft() const {
        const std::string content = LastRequest("SendData")["saveContent"];
        return MorvaleTools::SaveSystem::SaveManager::Load<SaveData>(content, false).root.globalStats.SoftCurrency;
    }

    /// Has a connection wait for the server's copy, starts a run, and then lets the copy come.
    void StartRunDuringGetData() {
        Fault("GetData", {{"stall", true}, {"times", 1}});
        Network::Instance().CheckMorvaleConnectionAndMakeAction(true);
        AwaitRequest("GetData");
        // Pacing is off just while the copy is held back, so that the launch can go on without it.
        // It is on again for the last second, in which the released copy comes in.
        Driver().pacedByNetwork = false;
        Play("launch");
        Heal();
        Driver().pacedByNetwork = true;
        Play("seconds 1");
    }

    void LeaveRun() {
        Play("click Pause\nseconds 1\nclick EndRun");
        LeaveEndOfRun();
    }
};

TEST(SaveDecision, FollowsTheDeviceTheProfileAndTheDates) {
    using enum Online::eDeviceConnectionType;
    using enum Handler::SyncAction;
    const Platform::UtcTime sent(1000h);
    // A new or unreadable local profile is sent from a first device, but gives way to the server's
    // copy elsewhere. Differing timestamps are a conflict. Otherwise the dates decide: a file
    // saved up to 9 seconds before the last upload still counts as current, and at 10 seconds the
    // server's copy replaces it. Without a connection type nothing is done, whatever the profile
    // is like.
    const std::pair<Online::SaveComparison, Handler::SyncAction> cases[] = {
        {{.connectionType = First, .localDataAreNew = true}, Send},
        {{.connectionType = First, .localDataWereUnreadeable = true}, Send},
        {{.connectionType = Usual, .localDataAreNew = true}, GetDataAndReplaceSave},
        {{.connectionType = NewDevice, .localDataWereUnreadeable = true}, GetDataAndReplaceSave},
        {{.connectionType = NewDevice}, Conflict},
        {{.connectionType = Usual, .serverSaveTimestamp = 1, .localSaveTimestamp = 2}, Conflict},
        {{.connectionType = Usual, .lastSendData = sent, .lastFileSave = sent - 9s}, Send},
        {{.connectionType = Usual, .lastSendData = sent, .lastFileSave = sent - 10s}, GetDataAndReplaceSave},
        {{.connectionType = Usual, .lastSendData = sent}, Send},
        {{.connectionType = None, .localDataAreNew = true}, GiveUp}};
    for (const auto& row : cases)
        EXPECT_EQ(Handler::Decide(row.first), row.second) << "row " << &row - cases;
}

TEST_F(Synchronisation, ANewProfileOfEitherTestGroupTakesTheServersWithoutAsking) {
    std::set<int> tanks;
    // The group depends on the seed and shows in the size of the energy tank, so seeds are tried
    // until two sizes have been seen.
    for (options.seed = 1; tanks.size() < 2; ++options.seed) {
        MoveToDevice(fmt::format("device{}", options.seed));
        Play("veteran");
        // Without its levels the profile counts as new, which is why no conflict is expected
        // below.
        AllStats::Global().playerLevel = {};
        tanks.insert(AllStats::Global().EnergyMax);
        ReachMenu();
        ConnectWell();
        EXPECT_THAT(TakeRequests(), ElementsAre("Preconnect", "Connect", "GetData", "SendData"));
        EXPECT_EQ(Soft(), playedSoft);
        EXPECT_THAT(KeptAside(), IsEmpty());
    }
    // The profile that was taken over must also have been saved on this device.
    Restart();
    EXPECT_EQ(Soft(), playedSoft);
}

TEST_F(Synchronisation, LoadingThatEndsUnderTheConflictPanelGoesOnAfterTheAnswer) {
    // Uploads a different profile from a second device, so that the first one meets a conflict
    // while it is still loading.
    MoveToDevice("second");
    StartPlayed(70);
    Connect();
    AnswerConflict(true);
    Dismiss("NETWORK_CONNECTION_SUCCESS");

    MoveToDevice("data");
    Play("until SaveConflict 15");
    // Raised by hand to end the wait for the network while the panel is open. The scene may not
    // change before the player has answered.
    Network::OnNetworkReady()(false);
    Play("seconds 2\nexpect /scene \"Loading\"");
    AnswerConflict(true);
    ReachMenu();
}

TEST_F(Synchronisation, EitherAnswerToAConflictHoldsOnBothSidesAndGetsTheGifts) {
    const std::string gift = "softX2:0;starterPack:0;moreSoft:5;moreHard:0";
    MoveToDevice("second");
    StartPlayed(70);
    server->Control({{"gifts", gift}});
    Connect();
    AnswerConflict(true);
    Dismiss("NETWORK_CONNECTION_SUCCESS");
    // The local 70 is kept and the gift of 5 comes on top.
    EXPECT_EQ(Soft(), 75);
    EXPECT_EQ(UploadedSoft(), 75);

    // Back on the first device, it comes up on the loading screen.
    MoveToDevice("data");
    server->Control({{"gifts", gift}});
    AnswerConflict(false);
    ReachMenu();
    // The server's 75 is taken with another 5 added, and the first device's own 1234 is kept
    // aside.
    EXPECT_EQ(Soft(), 80);
    EXPECT_EQ(UploadedSoft(), 80);
    EXPECT_THAT(KeptAside(), ElementsAre(playedSoft));
}

TEST_F(Synchronisation, GiftsArePaidOnce) {
    const int hard = AllStats::Global().HardCurrency;
    // The last gift is the largest 32-bit integer. Added to what the player has it would overflow,
    // so the check below asks that the balance still grows.
    server->Control({{"gifts", "a:1;b:true;c:100;d:2147483647"}});
    // The first start pays the gifts; the second must find the same 1334 and not 1434.
    for (int start = 0; start < 2; ++start) {
        Restart();
        EXPECT_EQ(Soft(), playedSoft + 100);
        EXPECT_GT(AllStats::Global().HardCurrency, hard);
        EXPECT_TRUE(AllStats::Inventory().HasSoftX2());
        EXPECT_TRUE(AllStats::Global().UnlockedShip.ContainShipName("Tiravo"));
    }
    EXPECT_EQ(LastRequest("SendData")["ownsStarterPack"], "1");
}

TEST_F(Synchronisation, GiftsAndForcedDataOutliveAConflictThatThePlayerQuitsUnder) {
    MoveToDevice("second");
    StartPlayed(70);
    server->Control({{"gifts", "a:1;b:0;c:100;d:0"}, {"forcedData", "nickname:Polite;isBanned:1"}});
    Connect();
    Play("until SaveConflict 15");

    // The newer answer's value of a key holds over the one noted before.
    Restart();
    server->Control({{"gifts", "a:0;b:0;c:5;d:0"}, {"forcedData", "nickname:/"}});
    Connect();
    AnswerConflict(false);
    Dismiss("NETWORK_CONNECTION_SUCCESS");
    // The ban comes from the first answer, as the second does not mention it. The nickname is in
    // both, and there the later "/" holds, which allows a change.
    EXPECT_TRUE(AllStats::Global().IsBanned);
    EXPECT_TRUE(AllStats::Global().CanChangeNickName);
    EXPECT_NE(AllStats::Global().PlayerName.Value(), "Polite");

    Restart();
    // Both gifts of soft currency are paid, 100 and 5, and the restart does not pay them again.
    EXPECT_EQ(Soft(), playedSoft + 105);
    EXPECT_TRUE(AllStats::Inventory().HasSoftX2());
    EXPECT_FALSE(Services().store->Get("Network_unappliedForcedData"));
}

TEST_F(Synchronisation, ForcedDataImposeANicknameAndABanAndLiftThem) {
    AllStats::RecordStats().highestScore[DifficultyLevel::Hard] = 900;
    server->Control({{"forcedData", "nickname:Polite;isBanned:1"}});
    Restart();
    // No SendGameResults is among these while the player is banned; the score of 900 goes out once
    // the ban is lifted.
    EXPECT_THAT(TakeRequests(),
                ElementsAre("Preconnect", "Connect", "GetForcedData", "SendData", "GetData", "ChangeNickname"));
    EXPECT_EQ(AllStats::Global().PlayerName.Value(), "Polite");
    EXPECT_FALSE(AllStats::Global().CanChangeNickName);

    server->Control({{"forcedData", "nickname:/;isBanned:0;"}});
    Restart();
    // The "/" gives back the right to change the name, but not the former name.
    EXPECT_EQ(AllStats::Global().PlayerName.Value(), "Polite");
    EXPECT_TRUE(AllStats::Global().CanChangeNickName);
    EXPECT_EQ(LastRequest("SendGameResults")["newBestScore"], "900");
}

TEST_F(Synchronisation, ADeviceWhoseClockIsSlowKeepsItsNewerProgress) {
    Fault("SendData", {{"body", ""}, {"times", 1}}); // the upload at quit is lost
    AllStats::Global().SoftCurrency = 5000;
    // The next save is dated a day before the last upload. By the dates alone it would be
    // replaced, as in the ten-second row of the table above.
    options.unixNow -= 24 * 3600;
    Restart();
    EXPECT_EQ(Soft(), 5000);
    EXPECT_EQ(UploadedSoft(), 5000);
}

TEST_F(Synchronisation, APlayedProfileIsUploadedAtAPauseAndAtQuit) {
    AllStats::Global().SoftCurrency = 1;
    Play("pause");
    AwaitRequest("SendData");
    EXPECT_EQ(UploadedSoft(), 1);

    // Straight after a resume the server's time is unknown, and there are no frames left to wait for it in.
    Play("resume");
    AllStats::Global().SoftCurrency = 2;
    // Quits the runtime directly, and the next line looks at the server at once, so the upload
    // must be through when this returns.
    Driver().GetRuntime().Quit();
    EXPECT_EQ(UploadedSoft(), 2);
}

TEST_F(Synchronisation, AnUploadAtAPauseThatFailsDuringALaterConnectionDoesNotEndIt) {
    const Tracked owner;
    std::vector<bool> ready;
    Network::OnNetworkReady().Connect(owner, [&](bool success) { ready.push_back(success); });
    const Json stall = {{"stall", true}, {"times", 1}};
    // Set in one call, because Fault clears the earlier fault. The upload is held back and then
    // fails through its empty body, while the first answer of the connection is only late.
    server->Control({{"faults", {{"SendData", {{"stall", true}, {"times", 1}, {"body", ""}}}, {"Preconnect", stall}}}});
    AllStats::Global().SoftCurrency = 1;
    Play("pause\nresume");
    AwaitRequest("SendData");

    Network::SetMorvaleAuthenticated(false); // as at the hour
    Network::Instance().CheckMorvaleConnectionAndMakeAction(true);
    AwaitRequest("Preconnect");
    Heal(); // the upload fails while the connection waits for its first answer
    ASSERT_TRUE(Driver().RunUntil(Network::IsAuthenticated, 10));
    Play("seconds 1");
    // A single success: the failed upload must not add a false.
    EXPECT_THAT(ready, ElementsAre(true));
    EXPECT_THAT(TakeRequests(), ElementsAre("SendData", "Preconnect", "Connect", "SendData", "GetData"));
    EXPECT_EQ(UploadedSoft(), 1);
}

TEST_F(Synchronisation, TheCopyReadBackAfterARunBringsOnlyItsGifts) {
    Network::SetMorvaleAuthenticated(false);
    server->Control({{"gifts", "a:0;b:0;c:0;d:1000"}});
    StartRunDuringGetData();
    // The copy has arrived during the run, but its gift has to wait until the run is over.
    EXPECT_LT(AllStats::Global().HardCurrency, 1000);
    // Far above the server's 1234, so a copy that replaced the profile would show. The checks
    // below allow for more, as the run may add its own earnings.
    AllStats::Global().SoftCurrency = 90'000;
    LeaveRun();
    ASSERT_TRUE(Driver().RunUntil(Network::IsAuthenticated, 10));
    EXPECT_GE(Soft(), 90'000);
    EXPECT_GE(AllStats::Global().HardCurrency, 1000);
}

TEST_F(Synchronisation, ANewProfileThatIsPlayedWhileTheCopyIsOnItsWayBecomesAConflict) {
    MoveToDevice("second");
    Play("veteran");
    // Makes the profile new again. Unplayed, it would give way without a question; the run started
    // meanwhile turns this into a conflict.
    AllStats::Global().playerLevel = {};
    ReachMenu();
    StartRunDuringGetData();
    AllStats::Global().SoftCurrency = 90'000;
    LeaveRun();
    AnswerConflict(true);
    ASSERT_TRUE(Driver().RunUntil(Network::IsAuthenticated, 10));
    EXPECT_GE(UploadedSoft(), 90'000);
}

TEST_F(Synchronisation, AnotherAccountStartsAfreshAndTheOldProfileIsKeptAside) {
    Quit();
    // Written while the game is not running, into the same folder, so the next start finds the old
    // save under a new account.
    std::ofstream(*options.dataFolder / "account-id") << "somebodyelse";
    Play("within 10 /scene \"Game\"");
    EXPECT_EQ(UploadedSoft(), 500);
    EXPECT_EQ(LastRequest("SendData")["playerID"], "android_somebodyelse");
    EXPECT_THAT(KeptAside(), ElementsAre(playedSoft));
}

TEST_F(Synchronisation, AnUnreadableSaveIsReportedOfflineAndRecoveredOnline) {
    using namespace MorvaleTools::Encryption;
    // Properly encrypted, but the JSON inside breaks off, so it is the parsing that fails.
    const std::string unreadable = ToUtf16LeBytes(Encryption::Instance().EncryptSave("{\"globalStats\":"));
    Quit();
    std::ofstream(*options.dataFolder / "mySave.txt") << unreadable;
    Fault("Preconnect", {{"body", ""}});
    AwaitText("NETWORK_ERROR_CLIENT_SAVENOTREADABLEANDPLAYEROFFLINE");

    Quit();
    // Written again, so that the second start meets the same damage whatever the first one left in
    // the file.
    std::ofstream(*options.dataFolder / "mySave.txt") << unreadable;
    Heal();
    ReachMenu();
    EXPECT_EQ(Soft(), playedSoft);
    EXPECT_EQ(log.Take("Exception caught during deserialization"), 2);
}

TEST_F(Synchronisation, GiftsOutliveASaveThatCannotBeWritten) {
    std::filesystem::create_directories(*options.dataFolder / "mySave.txt.tmp" / "in the way");
    Network::SetMorvaleAuthenticated(false);
    server->Control({{"gifts", "a:0;b:0;c:100;d:0"}});
    Network::Instance().CheckMorvaleConnectionAndMakeAction(true);
    AwaitRequest("GetData");
    // The gift counts in the running game although the save that should hold it cannot be written.
    EXPECT_EQ(Soft(), playedSoft + 100);
    Quit();
    EXPECT_GT(log.Take("Could not write the save file"), 0);
}

} // namespace
} // namespace Morvale::Halcyn::Testing
