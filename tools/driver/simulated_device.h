#pragma once

#include "platform/desktop/system_clock.h"
#include "platform/notifications.h"
#include "platform/services.h"

#include <atomic>
#include <optional>
#include <utility>

namespace Morvale::Halcyn::Drive {

/// Stands still until it is moved, unless it follows real time. Its time zone is the machine's. Like a real clock, it
/// may be read from any thread, as the sound's is.
class SimulatedClock final : public Platform::Desktop::SystemClock {
public:
    double Monotonic() const override { return followsRealTime ? SystemClock::Monotonic() : elapsed.load(); }
    Platform::UtcTime UtcNow() const override;

    /// From then on it runs as a real device's clock does, and `Advance` moves nothing.
    void FollowRealTime() { followsRealTime = true; }
    bool FollowsRealTime() const { return followsRealTime; }

    void Advance(double seconds) { elapsed.fetch_add(seconds); }
    /// Sets the calendar clock forward or back, as a player could; no time passes.
    void Shift(double seconds) { unixAtStart += seconds; }
    /// A new launch counts from 0 again while the calendar goes on.
    void Relaunch() { unixAtStart += elapsed.exchange(0); }

private:
    std::atomic<double> elapsed = 0;
    double unixAtStart = 0;
    std::atomic<bool> followsRealTime = false;
};

class RecordingVibrator final : public Platform::Vibrator {
public:
    struct Vibration {
        std::vector<int> pattern; ///< a plain vibration is {0, milliseconds}
        int repeatIndex;
    };

    void Vibrate(int milliseconds) override { Vibrate({0, milliseconds}, -1); }
    void Vibrate(const std::vector<int>& pattern, int repeatIndex) override { latest = {pattern, repeatIndex}; }
    void Cancel() override { latest.reset(); }

    std::optional<Vibration> latest; ///< nothing once cancelled
};

class RecordingShell final : public Platform::Shell {
public:
    void OpenAddress(const std::string& address) override { openedAddresses.push_back(address); }
    void KeepScreenAwake(bool awake) override { screenAwake = awake; }

    std::vector<std::string> openedAddresses;
    bool screenAwake = false;
};

/// A device with real files and assets, on which time and chance are under control and nothing reaches the desktop.
struct SimulatedDevice {
    /// Noon, UTC, on 15 January 2026.
    static constexpr std::int64_t defaultNow = 1'768'478'400;

    explicit SimulatedDevice(std::int64_t unixNow = defaultNow) { clock->Shift(static_cast<double>(unixNow)); }

    Platform::Services Open(const std::filesystem::path& dataFolder, std::uint64_t seed) const;

    std::shared_ptr<SimulatedClock> clock = std::make_shared<SimulatedClock>();
    std::shared_ptr<RecordingVibrator> vibrator = std::make_shared<RecordingVibrator>();
    std::shared_ptr<RecordingShell> shell = std::make_shared<RecordingShell>();
    std::shared_ptr<std::vector<Platform::Notification>> shownNotifications =
        std::make_shared<std::vector<Platform::Notification>>();
};

} // namespace Morvale::Halcyn::Drive
