/*
 * Plays the game against a local test server and checks which requests go out, in what order, and
 * what the player is told when one fails. A good connection runs Preconnect, Connect, SendData and
 * GetData, and later steps rely on earlier ones. Tests shape the server's answers with Control,
 * break a named request with Fault, and start the game again to meet the change. TakeRequests
 * empties the list it returns, so a call whose result is dropped marks where the next check begins
 * counting.
 */
#include "online_test.h"

#include "framework/utils/date_and_time.h"
#include "platform/sign_in.h"

namespace Morvale::Halcyn::Testing {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

using Connection = OnlineTest;

// Keeps the keys in the order the request holds them, which matters because ElementsAre compares
// by position. The envelope's time stamp is removed so that the expected lists name only the
// request's own fields.
Names KeysOf(const Json& request) {
    Names keys;
    for (const auto& [key, value] : request.items())
        keys.push_back(key);
    std::erase(keys, "envelopeTimeStamp");
    return keys;
}

TEST_F(Connection, TheFirstIsAskedForAndTheNextIsSilent) {
    StartPlayed();
    // Starting the game sends nothing until the player asks to connect.
    EXPECT_THAT(TakeRequests(), IsEmpty());
    ConnectWell();
    EXPECT_THAT(TakeRequests(), ElementsAre("Preconnect", "Connect", "SendData", "GetData", "ChangeNickname"));
    EXPECT_THAT(KeysOf(LastRequest("Connect")),
                ElementsAre("playerID", "deviceID", "saveTimeStamp", "lastVersion", "requestURL"));
    EXPECT_THAT(KeysOf(LastRequest("SendData")),
                ElementsAre("saveContent", "playerID", "deviceID", "saveTimeStamp", "localUtcNow", "ownsSoftX2",
                            "ownsStarterPack", "requestURL"));
    const std::string id = LastRequest("Connect")["playerID"];
    const std::string nickname = LastRequest("ChangeNickname")["nickname"];
    EXPECT_THAT(id, testing::MatchesRegex("android_[0-9a-f]{32}"));
    EXPECT_THAT(nickname, testing::StartsWith("Pilot-"));
    Play("expect /buttons lacks \"Connect\"");

    // The second start connects without a click or a dialog, and the nickname is not sent again.
    Restart();
    EXPECT_THAT(TakeRequests(), ElementsAre("Preconnect", "Connect", "SendData", "GetData"));
    EXPECT_TRUE(Network::IsAuthenticated());
    Play("expect /buttons lacks \"OK\"");
    EXPECT_EQ(Soft(), playedSoft);
    // Skips the eight characters of "android_", so the hexadecimal part is not found in the log
    // even without its prefix.
    EXPECT_FALSE(log.Contains(id.substr(8)));
    EXPECT_FALSE(log.Contains(nickname));
}

TEST_F(Connection, WithoutAServerAddressNothingIsSentAndNothingNags) {
    AddSetting("serverAddress", "");
    Play("veteran");
    // A past connection and an unsent record on Normal are both set up, as either could make the
    // game connect by itself. The error logged after the restart must not be sent as a report
    // either.
    Services().store->Set("Network_hasBeenConnectedOnce", "1");
    AllStats::UtilsStats().hasBeatenHighScore = true;
    Difficulty::SetCurrent(DifficultyLevel::Normal);
    Restart();
    Log::Error("a mishap");
    Play("pause\nresume\nseconds 3\nexpect /buttons lacks \"OK\"\nexpect /buttons has \"Play\"");
    EXPECT_EQ(log.Take("a mishap"), 1);
    EXPECT_FALSE(log.Contains("Error request"));
    EXPECT_THAT(server->Requests(), IsEmpty());
}

TEST_F(Connection, WithoutAServerAPlayerWhoseSaveIsRefusedIsToldOnce) {
    AddSetting("serverAddress", "");
    StartPlayed();
    Quit();
    // Cut short only after Quit, while no running game can write the file again.
    std::filesystem::resize_file(*options.dataFolder / "mySave.txt", 100);
    Play("within 10 /scene \"Game\"");
    Dismiss("SAVE_REFUSED");
    // A second start must stay quiet. The count of 1 below covers both starts, so the refusal is
    // logged once too.
    Play("restart\nseconds 5\nexpect /buttons lacks \"OK\"");
    log.Take("corrupted");
    log.Take("Invalid save file");
    EXPECT_EQ(log.Take("Decryption or deserialization failed"), 1);
}

TEST_F(Connection, AnOutdatedGameOrAnUnavailableServerSaysSo) {
    AddSetting("storeAddress", "https://store.example/halcyn");
    StartPlayed();
    ConnectWell();

    server->Control({{"version", "1.1.0.0"}});
    Quit();
    TakeRequests();
    Dismiss("NETWORK_MAJORUPDATE", "Yes");
    EXPECT_THAT(Driver().Device().shell->openedAddresses, ElementsAre("https://store.example/halcyn"));
    // Yes opens the store but leaves the question up on the loading screen, so it takes a No to
    // reach the menu.
    Play("seconds 2\nexpect /scene \"Loading\"\nclick No");
    ReachMenu();

    server->Control({{"version", "1.0.0.99"}, {"available", false}});
    Fault("Preconnect", {{"answer", {{"version", ""}, {"modulus", ""}}}, {"times", 1}}); // it need give neither
    Connect();
    Dismiss("NETWORK_SERVERUPDATING");
    // One Preconnect comes from the start that asked for the update and one from the Connect just
    // made. Neither went on to the next request.
    EXPECT_THAT(TakeRequests(), ElementsAre("Preconnect", "Preconnect"));

    server->Control({{"available", true}});
    ConnectWell();
}

TEST_F(Connection, TheBackKeyAtTheUpdateQuestionAnswersItAloneAndLeavesThePopupUnder) {
    // A store address is set so that the empty list of opened addresses below shows that Escape
    // answered No.
    AddSetting("storeAddress", "https://store.example/halcyn");
    server->Control({{"version", "9.0.0.0"}});
    // A record on Normal to send makes the menu connect, while it announces that Normal is open.
    Play("veteran\ndifficulty Normal\npatch /utilsStats/hasBeatenHighScore true\nuntil DifficulyUnlockedPanel 30");
    AwaitText("NETWORK_MAJORUPDATE");
    Play("seconds 1\nkey press Return\nseconds 1");
    EXPECT_TRUE(Shows("NETWORK_MAJORUPDATE")) << "a question takes no Return";
    Play("key press Escape\nseconds 1");
    EXPECT_FALSE(Shows("NETWORK_MAJORUPDATE"));
    EXPECT_TRUE(Shows("MAIN_MENU_NORMAL_UNLOCKED"));
    // The last state is the popup that lay underneath, so one Escape closed only the question. The
    // second Escape closes the panel.
    EXPECT_EQ(Driver().State()["states"].back(), "DifficulyUnlockedPanel");
    EXPECT_THAT(Driver().Device().shell->openedAddresses, ElementsAre());
    Play("key press Escape\nseconds 1");
    EXPECT_FALSE(Shows("MAIN_MENU_NORMAL_UNLOCKED"));
}

TEST_F(Connection, TheInternetCheckTellsADeadServerFromADeadConnection) {
    // Built inside the optional so that reset can shut this server down in the middle of the test.
    std::optional<TestServer> publicPage(std::in_place);
    AddSetting("internetCheckAddress", publicPage->Address());
    StartPlayed();
    ConnectWell();
    Quit();
    // The game server goes first while the public page still answers, so the fault is put on the
    // server. Once the page is gone as well, the same failed connection is blamed on the player's
    // internet.
    server.reset();
    ReachMenu();
    Dismiss("NETWORK_ERROR_SERVER_SERVERDOWN");

    publicPage.reset();
    Connect();
    AwaitText("NETWORK_ERROR_CLIENTSERVER_FAILCONNECT");
    Dismiss("NETWORK_ERROR_CLIENT_NOINTERNET");
    EXPECT_EQ(log.Take("The internet check failed"), 2);
    EXPECT_EQ(Soft(), playedSoft);
}

struct Step {
    std::string request;
    std::vector<Json> badFields; ///< each is merged into the true answer

    // GoogleTest finds this by name and prints the request in failure messages instead of the raw
    // bytes of the struct.
    friend void PrintTo(const Step& step, std::ostream* out) { *out << step.request; }
};

class FailingServer : public OnlineTest, public testing::WithParamInterface<Step> {
protected:
    // Quits first so that the next start meets the fault, and drops the old requests so that the
    // attempts counted belong to this fault alone.
    void Break(const Json& fault) {
        Quit();
        TakeRequests();
        Fault(GetParam().request, fault);
        // This request is not part of an ordinary connection, so the server needs something to
        // force before the game asks for it.
        if (GetParam().request == "GetForcedData")
            server->Control({{"forcedData", "nickname:/"}});
    }
};

TEST_P(FailingServer, TheGameReachesItsMenuWithTheProfileIntact) {
    StartPlayed();
    ConnectWell();
    const std::string id = Network::PlayerID();

    // These seven faults apply to every request, followed by the step's own bad fields. SendData
    // adds none and runs seven rounds, GetData adds four and runs eleven.
    std::vector<Json> faults{{{"body", ""}},
                             {{"body", "Bad gateway"}},
                             {{"body", "[1]"}},
                             {{"body", "@ERROR@:default|soon"}},
                             {{"body", "{}"}, {"status", 502}},
                             {{"correctClock", true}},
                             {{"stall", true}, {"body", ""}}};
    for (const Json& fields : GetParam().badFields)
        faults.push_back({{"answer", fields}});

    for (const Json& fault : faults) {
        SCOPED_TRACE(fault.dump());
        Break(fault);
        if (fault.contains("stall"))
            TimeOut(GetParam().request);
        ReachMenu();
        if (GetParam().request != "GetForcedData") // the one failure without a dialog
            Play("within 5 /buttons has \"OK\"\nclick OK");
        EXPECT_FALSE(Network::IsAuthenticated());
        EXPECT_EQ(Soft(), playedSoft);
        // A stalled answer and a clock correction are tried again, four attempts in all. Any other
        // bad answer is final after one.
        const int attempts = fault.contains("stall") || fault.contains("correctClock") ? 4 : 1;
        EXPECT_EQ(std::ranges::count(TakeRequests(), GetParam().request), attempts);
    }
    // Which of these lines appear depends on the request being broken, so their counts are not
    // checked.
    log.Take("Cas non prévu");
    log.Take("Invalid save file");
    log.Take("corrupted");
    log.Take("Decryption or deserialization failed");

    Heal();
    ConnectWell();
    // The id was read before the first fault. Finding it here shows that no failure made the game
    // start a new account.
    EXPECT_EQ(LastRequest("SendData")["playerID"], id);
    EXPECT_THAT(KeptAside(), IsEmpty());
}

// The last argument names each test after its request. GoogleTest needs these names to be unique,
// so further bad answers for a request belong in its existing Step.
INSTANTIATE_TEST_SUITE_P(
    At, FailingServer,
    testing::Values(Step{"Preconnect", {{{"now", "2026-02-30 12:00:00"}}, {{"modulus", "AQAB"}}, {{"version", "1.x"}}}},
                    Step{"Connect",
                         {{{"device", "toaster"}}, {{"saveTimeStamp", "soon"}}, {{"highScores", "1;2;3;4;5"}}}},
                    Step{"GetForcedData", {{{"forceServerData", "nickname"}}}}, Step{"SendData", {}},
                    Step{"GetData",
                         {{{"saveContent", "garbage"}, {"gifts", "a:0;b:0;c:9;d:0"}},
                          {{"gifts", "a:0;b:0;c:9;d:lots"}},
                          {{"gifts", "a:0;b:0;c:9;d:0"}, {"forcedData", "isBanned"}},
                          {{"gifts", Json::array()}}}}),
    [](const auto& step) { return step.param.request; });

TEST_F(Connection, AClockCorrectionIsObeyedWithoutADialog) {
    StartPlayed();
    ConnectWell();
    TakeRequests();
    // Moved after connecting, so the game's clock is now 40 minutes behind. The first Test is
    // answered with a correction, and the second must carry the default time plus 40 * 60 = 2400
    // seconds.
    server->Control({{"now", "2026-01-15 12:40:00"}});
    Fault("Test", {{"correctClock", true}, {"times", 1}});
    Network::MakeDefaultRequest(eRequest::Test);
    AwaitRequest("Test", 2);
    EXPECT_EQ(LastRequest("Test")["envelopeTimeStamp"], Drive::SimulatedDevice::defaultNow + 40 * 60);
    EXPECT_EQ(log.Take("'Test' request succeeded ! output1 : yolo. output2 : yala"), 1);
    Play("expect /buttons lacks \"OK\"");
}

TEST_F(Connection, AnErrorShowsAsItsRequestAsks) {
    StartPlayed();
    ConnectWell();
    // Codes are case-sensitive: "Connexion" has its own message for a nickname change, "connexion"
    // is unknown and gets the default one. Test shows the default even for the known code.
    const std::tuple<eRequest, const char*, const char*, const char*> cases[] = {
        {eRequest::ChangeNickname, "ChangeNickname", "@ERROR@:Connexion:why", "NETWORK_ERROR_SERVER_DATABASECONNEXION"},
        {eRequest::ChangeNickname, "ChangeNickname", "@ERROR@:connexion", "NETWORK_ERROR_SERVER_DEFAULT"},
        {eRequest::Test, "Test", "@ERROR@:Connexion", "NETWORK_ERROR_SERVER_DEFAULT"}};
    for (const auto& [request, name, body, key] : cases) {
        Fault(name, {{"body", body}});
        Network::MakeDefaultRequest(request);
        Dismiss(key);
    }
    EXPECT_EQ(log.Take("unknown error code : 'connexion'"), 1);
    EXPECT_EQ(log.Take("Erreur réseau"), 3);
}

TEST_F(Connection, TheAuthenticationLapsesOnTheHourAndARequestRenewsIt) {
    // Half a minute before midnight, so the 30 seconds played cross into a new hour and end the
    // authentication.
    server->Control({{"now", "2026-01-15 23:59:30"}});
    StartPlayed();
    ConnectWell();
    const auto before = *DateAndTime::NetworkedNow();
    Play("seconds 30");
    // Dividing by 1.0ms turns the difference into a plain number of milliseconds, with 2 allowed
    // either way.
    EXPECT_NEAR((*DateAndTime::NetworkedNow() - before) / 1.0ms, 30'000, 2);
    EXPECT_FALSE(Network::IsAuthenticated());

    server->Control({{"now", "2026-01-16 00:00:10"}});
    TakeRequests();
    Network::MakeDefaultRequest(eRequest::Test);
    Dismiss("NETWORK_CONNECTION_SUCCESS");
    // The lapsed request is not lost: the whole connection runs again first and Test goes out
    // last.
    EXPECT_THAT(TakeRequests(), ElementsAre("Preconnect", "Connect", "SendData", "GetData", "Test"));
}

TEST_F(Connection, AnEncipheredRequestBeforeThereIsAKeyFails) {
    StartPlayed();
    // Starting alone exchanges nothing with the server, so the request fails inside the game and
    // never reaches it.
    Network::MakeDefaultRequest(eRequest::GetData);
    Dismiss("NETWORK_ERROR_SERVER_DEFAULT");
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(Connection, ASignInThatNeverAnswersIsGivenUpAndItsLateAnswerIgnored) {
    struct SlowSignIn : Platform::SignIn {
        // Keeps the callback without calling it, which lets the test answer long after the game
        // has stopped waiting.
        void Authenticate(Callback onAnswer) override { answer = std::move(onAnswer); }
        Platform::LocalUser User() const override { return {"someone", "Someone"}; }
        Callback answer;
    };
    StartPlayed();
    const auto signIn = std::make_shared<SlowSignIn>();
    Services().signIn = signIn;
    Connect();
    AwaitText("NETWORK_SOCIALCONNECTION_GENERAL");
    AwaitText("NETWORK_SOCIALCONNECTION_GENERAL_2");
    Dismiss("NETWORK_ERROR_CLIENT_CONNECTIONSTOREANDROID");
    // A success that comes after the error dialog must not start a connection, so the request list
    // stays empty.
    signIn->answer(true, "");
    Play("seconds 1");
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(Connection, ASignInThatFailsAtOnceDoesNotHoldTheLoadingScreen) {
    StartPlayed();
    ConnectWell();
    Quit();
    // A directory in place of the file can be neither read nor written as one, which makes the
    // sign-in fail at once. The file has to go first, as a directory cannot be created over it.
    std::filesystem::remove(*options.dataFolder / "account-id");
    std::filesystem::create_directory(*options.dataFolder / "account-id");
    ReachMenu();
    Dismiss("NETWORK_ERROR_CLIENT_CONNECTIONSTOREANDROID");
}

} // namespace
} // namespace Morvale::Halcyn::Testing
