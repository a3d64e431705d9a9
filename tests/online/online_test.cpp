/*
 * Drives the game through short scripts given to Play and watches the test server from the other
 * side. The server's list of requests is read from the mark requestsTaken onwards: waiting for a
 * request counts in that stretch, and TakeRequests moves the mark to its end. Starting again or
 * changing device quits first and takes the requests afterwards, so those sent at quit do not turn
 * up in the next check. LastRequest ignores the mark and searches the whole list.
 */
#include "online_test.h"

#include "data/crypto/encoding.h"
#include "data/save/save_manager.h"
#include "framework/localization/localization_manager.h"
#include "platform/http.h"

namespace Morvale::Halcyn::Testing {

namespace fs = std::filesystem;

OnlineTest::OnlineTest() {
    server->Control({{"now", "2026-01-15 12:10:00"}});
    AddSetting("serverAddress", server->Address());
}

// The settings are kept as JSON text, so they are parsed, changed and written back; a key that is
// already there gets the new value.
void OnlineTest::AddSetting(const std::string& key, const Json& value) {
    Json all = Json::parse(settings.empty() ? "{}" : settings);
    all[key] = value;
    settings = all.dump();
}

// Only the account file is carried over, so a new folder holds the same player without a save. A
// folder used before keeps its own files, which is how a test returns to the first device.
void OnlineTest::MoveToDevice(const std::string& name) {
    Quit();
    const fs::path account = *options.dataFolder / "account-id";
    options.dataFolder = folder.Path() / name;
    fs::create_directories(*options.dataFolder);
    fs::copy(account, *options.dataFolder, fs::copy_options::skip_existing);
    TakeRequests();
}

void OnlineTest::StartPlayed(int soft) {
    Play("veteran");
    AllStats::Global().SoftCurrency = soft;
    ReachMenu();
}

void OnlineTest::ReachMenu() {
    Play("until MainMenu 30\nseconds 1");
}

void OnlineTest::Connect() {
    Play("within 5 /buttons has \"Connect\"\nclick Connect");
}

void OnlineTest::ConnectWell() {
    Connect();
    Dismiss("NETWORK_CONNECTION_SUCCESS");
}

void OnlineTest::Restart() {
    Quit();
    TakeRequests();
    ReachMenu();
}

void OnlineTest::LeaveEndOfRun() {
    for (int presses = 0; !Driver().RunUntil(Network::BetweenRuns, 2); ++presses) {
        // Checked after a wait that failed, so ten presses are made and the eleventh failed wait
        // throws.
        if (presses == 10)
            throw std::runtime_error("the run never ends: " + Driver().State()["states"].dump());
        Play("key press Escape");
    }
}

void OnlineTest::AnswerConflict(bool keepLocal) {
    Play(fmt::format("until SaveConflict 15\nseconds 1\nclick {0}\nclick {0}", keepLocal ? "LocalSave" : "ServerSave"));
}

bool OnlineTest::Shows(const std::string& key) {
    const Json texts = Driver().State()["texts"];
    return std::ranges::count(texts, Json(Localize(key))) > 0;
}

void OnlineTest::AwaitText(const std::string& key) {
    for (int looks = 0; !Shows(key); ++looks) {
        // 75 looks, 0.2 seconds apart, give the text about 15 seconds of game time.
        if (looks == 75)
            throw std::runtime_error(key + " never showed: " + Driver().State()["texts"].dump());
        Play("seconds 0.2");
    }
}

void OnlineTest::Dismiss(const std::string& key, const std::string& button) {
    AwaitText(key);
    Play(fmt::format("within 5 /buttons has \"{0}\"\nseconds 0.5\nclick {0}", button));
}

Names OnlineTest::Received() const {
    const Json requests = server->Requests();
    Names names;
    for (std::size_t i = requestsTaken; i < requests.size(); ++i)
        names.push_back(requests[i]["requestURL"]);
    return names;
}

void OnlineTest::AwaitRequest(const std::string& name, int count) {
    if (!Driver().RunUntil([&] { return std::ranges::count(Received(), name) >= count; }, 30))
        throw std::runtime_error("the server never got " + name);
    Play("frames 10");
}

void OnlineTest::TimeOut(const std::string& name) {
    for (int attempt = 1; attempt <= 4; ++attempt) {
        // The nth attempt is the nth request of that name since the last TakeRequests, so earlier
        // ones of the same name must have been taken.
        ASSERT_TRUE(Driver().RunUntil([&] { return std::ranges::count(Received(), name) >= attempt; }, 30));
        Driver().pacedByNetwork = false;
        Play("seconds 5");
        Driver().pacedByNetwork = true;
    }
}

void OnlineTest::Fault(const std::string& request, const Json& fault) {
    // Clears earlier faults, so one request at a time is faulty.
    Heal();
    server->Control({{"faults", {{request, fault}}}});
}

Names OnlineTest::TakeRequests() {
    Names names = Received();
    // Counted before the filter: five requests with two GetNow among them move the mark by five,
    // though three names are returned.
    requestsTaken += names.size();
    std::erase_if(names, [](const std::string& name) { return name == "GetLeaderboard" || name == "GetNow"; });
    return names;
}

Json OnlineTest::LastRequest(const std::string& name) const {
    Json last;
    for (const Json& request : server->Requests())
        if (request["requestURL"] == name)
            last = request;
    return last;
}

std::vector<int> OnlineTest::KeptAside() {
    using namespace MorvaleTools;
    std::vector<int> balances;
    // Numbering starts at 1 and the first missing number ends the loop: after two profiles,
    // rejected-3 is tried.
    while (const auto bytes = Services().files->Read(fmt::format("mySave.txt.rejected-{}", balances.size() + 1))) {
        const auto kept = SaveSystem::SaveManager::Load<SaveData>(Encryption::FromUtf16LeBytes(bytes->substr(2)), true);
        balances.push_back(kept.root.globalStats.SoftCurrency);
    }
    return balances;
}

} // namespace Morvale::Halcyn::Testing
