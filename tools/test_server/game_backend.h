#pragma once

#include "test_server/server_key.h"

#include <nlohmann/json.hpp>

#include <array>
#include <map>

namespace Morvale::Halcyn::Testing {

/// The players' data, and the answer to each request of the catalogue. Not for several threads at once.
class GameBackend {
public:
    using Json = nlohmann::ordered_json;

    Json settings = Json::object();

    /// The request's own JSON. Throws when the form is malformed, or plain where it must be enciphered.
    Json Decode(const std::string& encrypted, const std::string& json) const;
    /// Throws for an unknown request and for a missing field.
    Json Answer(const Json& request);

    std::string Now() const;

private:
    struct Player {
        std::string nickname;
        std::string saveContent; ///< empty until the first upload
        std::string deviceID;    ///< of the last upload
        std::string saveTimeStamp = "-1";
        std::string lastSendData;
        std::string ownsSoftX2 = "0";
        std::string ownsStarterPack = "0";
        std::array<int, 4> highScores{-1, -1, -1, -1};
    };

    Json AnswerPlayer(const std::string& name, Player& player, const Json& request);
    Json Connect(const Player& player, const Json& request) const;
    Json GetData(const Player& player);
    Json SendData(Player& player, const Json& request) const;
    std::string Leaderboard(const std::string& askingID) const;

    ServerKey key;
    std::map<std::string, Player> players; ///< by id
};

} // namespace Morvale::Halcyn::Testing
