#pragma once

#include "framework/singleton.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

namespace MorvaleTools::BugReporter {

/// Keeps the latest of the log, from every thread, and reports it a second after an error on the main thread.
class BugReporter : public Morvale::Halcyn::Singleton<BugReporter> {
public:
    static constexpr int neverSend = -1;
    static constexpr std::size_t longestText = 64 << 10; ///< bytes that a report keeps of each of its three sections

    std::string blackListConditions; ///< fragments of messages to leave out, joined by ";"
    int timeToWait = 10;             ///< scaled seconds between two reports, or `neverSend`

    /// Puts `blackListConditions` into force.
    void OnRemoteSettingsCompleted();
    bool ContainsBlackListedElement(std::string_view logText) const;

    static std::string GetCondition(std::string_view condition, Platform::LogType type);
    static std::string GetStackTrace(std::string_view st);

    void OnFrame() override;

protected:
    virtual void SendBugToServer(const std::string& report) = 0;

private:
    void OnInstanceWake() override;
    void OnInstanceDestroy() override { listener.reset(); }

    void HandleException(const Platform::LogEntry& entry);
    void SendExceptionToServer(const Platform::LogEntry& entry);
    Routine ReportCR();
    std::string BuildReport() const;

    const std::thread::id mainThread = std::this_thread::get_id();
    std::optional<float> previousSendTime;
    bool reportWanted = false;

    // The main thread's clocks, for the other threads to read.
    std::atomic<std::int64_t> threadSafeFrameCount = 0;
    std::atomic<Platform::UtcTime> threadSafeNow;

    mutable std::mutex lock; ///< over the five below
    std::vector<std::string> blackList;
    std::string errors;
    std::string logs;
    std::string stackTraces;
    int countLogs = 0;

    std::optional<Log::Listener> listener;
};

} // namespace MorvaleTools::BugReporter
