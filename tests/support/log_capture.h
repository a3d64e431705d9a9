#pragma once

#include "platform/log.h"

#include <mutex>
#include <vector>

namespace Morvale::Halcyn::Testing {

/// Keeps the log for a test to look at. An error or exception that the test did not `Take` fails it.
class LogCapture {
public:
    ~LogCapture();

    /// Removes the entries, of any type, that contain the text, and counts them.
    int Take(std::string_view text);
    bool Contains(std::string_view text) const;
    void Clear();

private:
    mutable std::mutex lock;
    std::vector<Platform::LogEntry> entries;
    Platform::Log::Listener listener{[this](const Platform::LogEntry& entry) {
        const std::scoped_lock guard(lock);
        entries.push_back(entry);
    }};
};

} // namespace Morvale::Halcyn::Testing
