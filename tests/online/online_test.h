#pragma once

#include "data/difficulty/difficulty.h"
#include "online/network/halcyn_level/network_manager.h"
#include "support/run_test.h"
#include "test_server/test_server.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Morvale::Halcyn::Testing {

using Drive::Json;
using Online::eRequest;
using Network = Online::NetworkManagerHalcynLevel;
using Names = std::vector<std::string>;

/// The real game against a test server of its own, whose clock stands at ten past the hour.
class OnlineTest : public RunTest {
protected:
    static constexpr int playedSoft = 1234;

    OnlineTest();
    ~OnlineTest() override { Quit(); }

    void AddSetting(const std::string& key, const Json& value);
    /// Quits, and has the next start be on another device of the same player.
    void MoveToDevice(const std::string& name);

    /// Starts the game with a played profile, and stops in the main menu.
    void StartPlayed(int soft = playedSoft);
    void ReachMenu();
    /// Clicks the connect button.
    void Connect();
    /// The same, up to the dismissal of the success dialog.
    void ConnectWell();
    /// Starts the game again, up to the main menu.
    void Restart();
    /// Closes the end-of-run popup, up to the first frame of the menu's scene.
    void LeaveEndOfRun();
    void AnswerConflict(bool keepLocal);

    void AwaitText(const std::string& key);
    void Dismiss(const std::string& key, const std::string& button = "OK");
    bool Shows(const std::string& key);
    /// Until the server has had that request so often since the last `TakeRequests`, and the game its answer.
    void AwaitRequest(const std::string& name, int count = 1);
    /// Lets the four attempts of a stalled request time out, without the real seconds that this would take.
    void TimeOut(const std::string& name);

    void Fault(const std::string& request, const Json& fault);
    void Heal() { server->Control({{"faults", nullptr}}); }
    /// The names of those since the last call, but for the leaderboard's and the clock's, which come at any time.
    Names TakeRequests();
    Json LastRequest(const std::string& name) const;

    static int Soft() { return AllStats::Global().SoftCurrency; }
    /// The soft currency of each profile that was kept aside.
    std::vector<int> KeptAside();

    std::optional<TestServer> server{std::in_place};

private:
    Names Received() const;

    std::size_t requestsTaken = 0;
};

} // namespace Morvale::Halcyn::Testing
