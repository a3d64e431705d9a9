/*
 * Answers a game client's requests from settings and player records held in memory. Decode turns a
 * form into checked JSON; Answer then handles the requests that need no player record and hands
 * the rest to AnswerPlayer along with the record for the playerID. Settings replace or fill in
 * parts of the replies, and GetData uses two of them up. Bad input is reported by exceptions.
 */
#include "test_server/game_backend.h"

#include "framework/product.h"

#include <fmt/chrono.h>
#include <fmt/ranges.h>

namespace Morvale::Halcyn::Testing {

using Json = GameBackend::Json;

namespace {

bool IsPublic(const std::string& name) {
    return name == "Preconnect" || name == "GetNow" || name == "GetLeaderboard" || name == "ReportBug";
}

} // namespace

Json GameBackend::Decode(const std::string& encrypted, const std::string& json) const {
    if (encrypted != "1") {
        const Json request = Json::parse(json);
        // A mark other than "0" or "1" is refused even for a public request.
        if (encrypted != "0" || !IsPublic(request.at("requestURL")))
            throw std::invalid_argument("the request must be enciphered");
        return request;
    }
    const ServerKey::Envelope envelope = key.Open(json);
    Json request = Json::parse(envelope.json);
    // The envelope's ID is the default, so a request without a playerID passes here; only a
    // contradicting one is refused. The ID is not copied into the request.
    if (request.value("playerID", envelope.playerID) != envelope.playerID)
        throw std::invalid_argument("the envelope names another player");
    request["envelopeTimeStamp"] = std::stoll(envelope.timeStamp);
    return request;
}

std::string GameBackend::Now() const {
    // A "now" setting freezes the clock; otherwise the time is UTC.
    return settings.value("now", fmt::format("{:%F %T}", fmt::gmtime(std::time(nullptr))));
}

Json GameBackend::Answer(const Json& request) {
    const std::string name = request.at("requestURL");
    if (name == "Preconnect")
        return {{"now", Now()},
                {"serverAvailable", settings.value("available", true) ? "1" : "0"},
                {"version", settings.value("version", std::string(Framework::Product::version) + ".0")},
                {"modulus", key.Modulus()},
                {"exponent", key.Exponent()}};
    if (name == "GetNow")
        return {{"now", Now()}};
    if (name == "GetLeaderboard")
        return {{"leaderboard", Leaderboard(request.value("playerID", ""))}};
    if (name == "ReportBug")
        return {{"received", request.at("fileName")}};
    if (name == "Test")
        return {{"output1", request.at("test1")}, {"output2", request.at("test2")}};
    // The first mention of an ID creates its record with the defaults, before the name or the
    // other fields are checked. From then on the player also has a leaderboard row.
    return AnswerPlayer(name, players[request.at("playerID")], request);
}

Json GameBackend::AnswerPlayer(const std::string& name, Player& player, const Json& request) {
    if (name == "Connect")
        return Connect(player, request);
    if (name == "GetData")
        return GetData(player);
    if (name == "SendData")
        return SendData(player, request);
    if (name == "GetForcedData")
        return {{"forceServerData", settings.value("forcedData", "")}};
    if (name == "ChangeNickname") {
        player.nickname = request.at("nickname");
        return Json::object();
    }
    if (name == "SendGameResults") {
        // Numbers arrive as strings. `at` throws for a difficulty above 3.
        int& best = player.highScores.at(std::stoul(request.at("difficulty").get<std::string>()));
        const int score = std::stoi(request.at("newBestScore").get<std::string>());
        // Stores the higher score and compares the old one: with a best of 50, a score of 70 gives
        // "1", while 50 again gives "0". The initial -1 lets a score of 0 count as a change.
        return {{"changed", std::exchange(best, std::max(best, score)) < score ? "1" : "0"}};
    }
    throw std::invalid_argument("there is no such request");
}

Json GameBackend::Connect(const Player& player, const Json& request) const {
    // Connecting doesn't record the device, only SendData does, so a new device stays "newDevice"
    // until it uploads. Without a save the answer is "first" whatever the device.
    const char* knownDevice = request.at("deviceID") == player.deviceID ? "usual" : "newDevice";
    return {{"device", player.saveContent.empty() ? "first" : knownDevice},
            {"saveTimeStamp", player.saveTimeStamp},
            {"lastSendData", player.lastSendData},
            {"forceServerData", settings.value("forcedData", "")},
            {"highScores", fmt::to_string(fmt::join(player.highScores, ";"))},
            {"nickname", player.nickname}};
}

Json GameBackend::GetData(const Player& player) {
    // Built before the two settings are erased, so gifts and forced data go out once, to whichever
    // player asks first. Connect and GetForcedData read the forced data without using it up.
    const Json answer = {{"saveContent", player.saveContent},
                         {"gifts", settings.value("gifts", "softX2:0;starterPack:0;moreSoft:0;moreHard:0")},
                         {"forcedData", settings.value("forcedData", "")},
                         {"ownsSoftX2", player.ownsSoftX2},
                         {"ownsStarterPack", player.ownsStarterPack}};
    settings.erase("gifts");
    settings.erase("forcedData");
    return answer;
}

Json GameBackend::SendData(Player& player, const Json& request) const {
    // Works on a copy because `at` throws for a missing field: a request that lacks the last one
    // then leaves the stored save as it was, not half replaced.
    Player updated = player;
    updated.saveContent = request.at("saveContent");
    updated.deviceID = request.at("deviceID");
    updated.saveTimeStamp = request.at("saveTimeStamp");
    updated.ownsSoftX2 = request.at("ownsSoftX2");
    updated.ownsStarterPack = request.at("ownsStarterPack");
    updated.lastSendData = Now();
    player = updated;
    return Json::object();
}

std::string GameBackend::Leaderboard(const std::string& askingID) const {
    std::string rows = settings.value("rows", "");
    // Rows from the settings come first, then the players in order of ID, not of score. A row
    // reads like "Bo;5;-1;-1;-1;1", where the last 1 marks the asking player.
    for (const auto& [id, player] : players)
        rows += fmt::format("{}{};{};{:d}", rows.empty() ? "" : "|", player.nickname, fmt::join(player.highScores, ";"),
                            id == askingID);
    return rows;
}

} // namespace Morvale::Halcyn::Testing
