#pragma once

#include "platform/log.h"

#include <filesystem>
#include <fstream>

namespace Platform::Desktop {

/// One entry as a line of text, without its stack trace.
std::string FormatLogLine(const LogEntry& entry);

/// Copies the log to a file. At every start, and when it is full, the file replaces its predecessor "NAME.old".
class LogFile {
public:
    explicit LogFile(std::filesystem::path path, std::size_t maximumBytes = 512 * 1024);

private:
    void Append(const LogEntry& entry);
    void StartOver();

    std::filesystem::path path;
    std::size_t maximumBytes;
    std::size_t written = 0;
    std::ofstream stream;
    Log::Listener listener{[this](const LogEntry& entry) { Append(entry); }};
};

} // namespace Platform::Desktop
