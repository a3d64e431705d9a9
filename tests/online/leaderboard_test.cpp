/*
 * Covers the leaderboard from the text the server sends to the screen that shows it. Rank turns
 * rows into one sorted board per difficulty, and ResponseHandler keeps the last good result and
 * passes each completion to its receivers, also to those that were inactive at the time. The last
 * tests run the whole game against the test server, from a finished run to the upload and the list
 * on screen.
 */
#include "online_test.h"

#include "online/network/halcyn_level/leaderboard_request.h"
#include "online/network/halcyn_level/response_handler.h"
#include "support/engine_test.h"

namespace Morvale::Halcyn::Testing {
namespace {

using Online::LeaderboardInfos;
using testing::ElementsAre;
using Hub = Online::ResponseHandler<LeaderboardInfos>;

Names Order(const LeaderboardInfos& infos, DifficultyLevel level) {
    Names names;
    for (const auto* player : infos.Of(level).players)
        names.push_back(player->nickname);
    return names;
}

TEST(Ranking, PutsTheLaterOfEqualScoresFirstAndSkipsBadRows) {
    // On Normal P2 leads with 300, and P3 stands before P1 because its equal 120 comes later in
    // the text. A score of -1 keeps a player off that board, and P1's 5 puts nobody on the Easy
    // one. Rows that are too short, not numeric, empty or without any score are dropped, which
    // leaves three.
    const auto infos = LeaderboardInfos::Rank(
        "P1;5;120;-1;-1;0|P2;-1;300;50;-1;1|short;1;2|bad;-1;many;1;1;0||none;-1;-1;-1;-1;1|P3;-1;120;-1;-1;0");
    EXPECT_THAT(Order(*infos, DifficultyLevel::Normal), ElementsAre("P2", "P3", "P1"));
    EXPECT_THAT(Order(*infos, DifficultyLevel::Hard), ElementsAre("P2"));
    EXPECT_THAT(Order(*infos, DifficultyLevel::Easy), testing::IsEmpty());
    // Ranks count from 0, and -1 means the player is not on that board.
    EXPECT_EQ(infos->Of(DifficultyLevel::Normal).myRank, 0);
    EXPECT_EQ(infos->Of(DifficultyLevel::Extreme).myRank, -1);
    EXPECT_EQ(infos->rows->size(), 3u);
    EXPECT_TRUE(LeaderboardInfos::Rank("")->Empty());
}

struct Receiver : Online::ResponseHandler<int> {
    void HandleRequest(bool success) override {
        // The data is read only on success, and the value is stored before the throw, so 13 is
        // heard as well.
        heard.push_back(success ? *RequestData() : 0);
        if (heard.back() == 13)
            throw std::runtime_error("unlucky");
    }
    std::vector<int> heard; ///< 0 for a failure
};

using ResultHub = EngineTest;

TEST_F(ResultHub, AReceiverHearsEachCompletionOnceEvenIfItMissedIt) {
    Object& screen = NewObject();
    const auto& receiver = screen.Add<Receiver>();
    Receiver::OnRequestFailed();
    screen.SetActive(false);
    Receiver::OnRequestSuccess(std::make_shared<int>(7));
    Receiver::OnRequestFailed(); // the last good result stays
    // Waking up delivers the missed 7 once, and the second waking brings nothing new.
    for (const bool active : {true, false, true})
        screen.SetActive(active);
    // The receiver throws on 13 and is then called again as for a failure, which adds the last 0.
    Receiver::OnRequestSuccess(std::make_shared<int>(13));
    EXPECT_THAT(receiver.heard, ElementsAre(0, 7, 13, 0));
    EXPECT_EQ(log.Take("pretending it failed"), 1);
}

TEST_F(ResultHub, OnlyAForcedUpdateGetsPastTheCoolDown) {
    std::vector<int> times;
    // The attempts fall at 0, 29, 29, 58 and 59 seconds. The forced one at 29 restarts the wait,
    // so 58 is a second too early and 59, after a full 30 seconds, passes.
    for (const auto& [wait, force] : {std::pair(0, false), {29, false}, {0, true}, {29, false}, {1, false}}) {
        Step(wait);
        Receiver::RequestUpdate([&] { times.push_back(RoundToInt(Time::Realtime())); }, force);
    }
    EXPECT_THAT(times, ElementsAre(0, 29, 59));
}

class Leaderboard : public OnlineTest {
protected:
    // The data is null until a first result arrives, hence the check before its size. A failed
    // ASSERT leaves only this helper, not the test that called it.
    void AwaitPlayers(std::size_t count) {
        const auto isThere = [&] { return Hub::RequestData() && Hub::RequestData()->Players().size() == count; };
        ASSERT_TRUE(Driver().RunUntil(isThere, 120));
    }

    void StartOnNormal() {
        Play("veteran");
        AllStats::Global().playerLevel.AddLevel(DifficultyLevel::Easy, 5);
        Difficulty::SetCurrent(DifficultyLevel::Normal);
    }
};

TEST_F(Leaderboard, AFirstRecordConnectsAndReachesTheScreenAndARenameFollowsIt) {
    // One rival carries the marker of error answers as a nickname and must still be read as a
    // player. With scores of 2000000 and 0, the two rivals leave the new record between them, at
    // rank 1 counted from 0.
    server->Control({{"rows", "@ERROR@;-1;2000000;-1;-1;0|Slow;-1;0;-1;-1;0"}});
    StartOnNormal();
    Play("launch\nautopilot on\nseconds 7\nautopilot off\nclick Pause\nseconds 1\nclick EndRun");
    LeaveEndOfRun();
    Dismiss("NETWORK_CONNECTION_SUCCESS");
    AwaitPlayers(3);

    const int score = AllStats::RecordStats().highestScore[DifficultyLevel::Normal];
    const Json upload = LastRequest("SendGameResults");
    EXPECT_EQ(upload["difficulty"], "1");
    EXPECT_EQ(upload["newBestScore"], std::to_string(score));
    // The run's data travels as JSON text inside a JSON field, so it is parsed a second time.
    EXPECT_EQ(Json::parse(upload["jsonRunData"].get<std::string>())["score"], score);
    EXPECT_EQ(AllStats::RecordStats().highestRank[DifficultyLevel::Normal], 1);
    EXPECT_FALSE(AllStats::UtilsStats().hasBeatenHighScore);

    // Emptied here so that the check at the end proves the new name shows up with no request but
    // the renaming.
    TakeRequests();
    Play("within 5 /buttons has \"Player\"\nclick Player\nseconds 1\nclick Nickname\nkey press End");
    // Starting from the end of the field, ten presses clear a nickname of up to ten characters.
    for (int letter = 0; letter < 10; ++letter)
        Play("key press Backspace");
    Play("type Ace\nkey press Return\nclick Close\nseconds 1\nclick Leaderboard\nuntil Leaderboard 2\nseconds 1");
    EXPECT_THAT(Order(*Hub::RequestData(), DifficultyLevel::Normal), ElementsAre("@ERROR@", "Ace", "Slow"));
    Play("expect /texts has \"@ERROR@\"\nexpect /texts has \"Ace\"");
    EXPECT_THAT(TakeRequests(), ElementsAre("ChangeNickname"));
    EXPECT_EQ(LastRequest("ChangeNickname")["nickname"], "Ace");
}

TEST_F(Leaderboard, ARecordOnEasyStartsNoConnection) {
    Play("veteran");
    AllStats::UtilsStats().hasBeatenHighScore = true;
    ReachMenu();
    EXPECT_THAT(TakeRequests(), testing::IsEmpty());
    // The menu clears the mark even though it sends nothing.
    EXPECT_FALSE(AllStats::UtilsStats().hasBeatenHighScore);
}

using LeaderboardThread = Leaderboard;

TEST_F(LeaderboardThread, AHundredThousandRowsAreRankedWhileFramesGoOn) {
    constexpr int count = 100'000;
    std::string rows;
    // 7919 shares no factor with 100000, so the Normal scores are all different, and the largest
    // product still fits an int. Row 1 is the player, with 7919 on Normal and 1 on Hard.
    for (int i = 0; i < count; ++i)
        rows += fmt::format("P{};-1;{};{};-1;{:d}|", i, i * 7919 % count, i, i == 1);
    server->Control({{"rows", rows}});
    StartOnNormal();
    Online::GetLeaderboardRequestHalcynLevel::Refresh();
    AwaitPlayers(count);
    // The scores run up to 99999, so 99999 - 7919 = 92080 players are ahead on Normal. On Hard
    // 99998 are ahead of a score of 1.
    EXPECT_EQ(Hub::RequestData()->MyRank(), count - 1 - 7919);
    EXPECT_EQ(AllStats::RecordStats().highestRank[DifficultyLevel::Hard], count - 2);

    // Quitting in the middle of a sort waits for its thread.
    Online::GetLeaderboardRequestHalcynLevel::Refresh();
    // Waits for the request but not for its result, so the test can end while the rows are still
    // being sorted.
    AwaitRequest("GetLeaderboard", 2);
}

} // namespace
} // namespace Morvale::Halcyn::Testing
