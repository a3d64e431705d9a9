#pragma once

#include "driver/driver.h"

#include <fstream>
#include <mutex>

namespace Morvale::Halcyn::Testing {

/// The real game, looked over after every command for what must never happen, however it is played.
class WatchedGame {
public:
    struct Fault : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// The commands and the log are written to `transcript`. Of an offline game, the driver can replay it.
    WatchedGame(std::uint64_t seed, const Drive::Json& settings, const std::filesystem::path& transcript);

    /// One of the driver's commands. A game that quits is started again. Throws a `Fault`.
    void Do(const std::string& command);
    void Wait(double seconds) { Do(fmt::format("seconds {:.3f}", seconds)); }
    void Note(std::string_view remark);

    /// Whether such a button could be reached, and so was clicked.
    bool Click(std::string_view name);
    void Click(Object& button);
    /// Quits, and starts the game on the other of one player's two devices.
    void ChangeDevice();

    double SecondsPlayed() const { return secondsPlayed; }
    Drive::Driver& Driver() { return *driver; }

    /// Errors that contain one of these were asked for.
    std::vector<std::string> excusedErrors;

private:
    void Start();
    void Hear(const Platform::LogEntry& entry);
    void Check();

    Drive::TemporaryFolder folder;
    Drive::DriverOptions options;
    double secondsPlayed = 0;

    std::mutex lock; ///< over the two below
    std::ofstream transcript;
    std::vector<std::string> errors;
    Log::Listener listener{[this](const Platform::LogEntry& entry) { Hear(entry); }};

    std::optional<Drive::Driver> driver;
};

} // namespace Morvale::Halcyn::Testing
