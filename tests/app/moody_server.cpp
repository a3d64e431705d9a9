/*
 * Draws a random mood for the test server and hands it over, along with a matching pace for the
 * game. A mood combines faults for single requests, the server's availability, gifts, forced data
 * and leaderboard rows. The throws come from one seeded `Dice`, so their order decides what a seed
 * produces.
 */
#include "moody_server.h"

#include "watched_game.h"

#include <nlohmann/json.hpp>

namespace Morvale::Halcyn::Testing {

using Json = TestServer::Json;

Json MoodyServer::Fault() {
    Json fault = Json::parse(
        dice.Pick({R"({"stall": true})", R"({"correctClock": true})", R"({"status": 500})",
                   R"({"status": 503, "body": "<html>Later</html>"})", R"({"body": ""})", R"({"body": "{}"})",
                   R"({"body": "{\"now\": [1"})", R"({"body": "@ERROR@:default"})", R"({"body": "@ERROR@:1"})"}));
    fault["times"] = dice.Pick({1, 2, -1});
    return fault;
}

void MoodyServer::ChangeMood(WatchedGame& game) {
    Json mood = {{"faults", Json::object()}, {"available", !dice.OneIn(12)}};
    // Half the moods are nearly faultless, at one in 1000 for each request; at odds of 2, about
    // five of the ten requests fail.
    const int odds = dice.Pick({1000, 1000, 6, 2});
    for (const char* request : {"Preconnect", "GetNow", "GetLeaderboard", "ReportBug", "Connect", "SendData", "GetData",
                                "GetForcedData", "SendGameResults", "ChangeNickname"})
        if (dice.OneIn(odds))
            mood["faults"][request] = Fault();
    if (dice.OneIn(6))
        mood["gifts"] = fmt::format("softX2:{};starterPack:{};moreSoft:100;moreHard:3", dice.Below(2), dice.Below(2));
    if (dice.OneIn(10))
        mood["forcedData"] = dice.Pick({"nickname:Imposed", "nickname:/", "isBanned:1", "isBanned:0"});
    mood["rows"] = "<b>Ann;-1;900;50;-1;0";
    // Counts down, so 3 appends Pilot 3, 2 and 1, while 0 leaves just the first row. The reference
    // lets the text grow in place inside the JSON.
    for (int row = dice.Pick({0, 3, 200}); row > 0; --row)
        mood["rows"].get_ref<std::string&>() += fmt::format("|Pilot {0};-1;{0};{1};-1;0", row, dice.Below(5000));

    server.Control({{"faults", nullptr}});
    server.Control(mood);
    // Unpaced, the game's time runs far ahead of the server's answers: a slow connection, and no real wait for a stall.
    const bool stalls = mood["faults"].dump().find("stall") != std::string::npos;
    game.Driver().pacedByNetwork = !stalls && !dice.OneIn(4);
    // The server has its mood by now; up to 200 rows would only swamp the note.
    mood.erase("rows");
    game.Note(fmt::format("the server: {}, paced: {}", mood.dump(), game.Driver().pacedByNetwork));
}

} // namespace Morvale::Halcyn::Testing
