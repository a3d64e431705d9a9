/*
 * Writes log entries to a file of bounded size, moving the full one aside and starting afresh.
 */
#include "platform/desktop/log_file.h"

#include <array>

namespace Platform::Desktop {

std::string FormatLogLine(const LogEntry& entry) {
    // Indexed by the entry's type, so the order must match that enumeration.
    constexpr std::array labels{"info", "warning", "error", "exception"};
    return fmt::format("[{}] {}\n", labels.at(static_cast<std::size_t>(entry.type)), entry.message);
}

LogFile::LogFile(std::filesystem::path path, std::size_t maximumBytes)
    : path(std::move(path)), maximumBytes(maximumBytes) {
    StartOver();
}

void LogFile::Append(const LogEntry& entry) {
    // Cut to the limit, so that an entry always fits a fresh file.
    const std::string text = (FormatLogLine(entry) + entry.stackTrace).substr(0, maximumBytes);
    if (written + text.size() > maximumBytes)
        StartOver();
    stream << text << std::flush;
    written += text.size();
}

void LogFile::StartOver() {
    stream.close();
    std::error_code ignored;
    // Fails harmlessly when there is no earlier file.
    std::filesystem::rename(path, path.string() + ".old", ignored);
    stream.open(path, std::ios::trunc);
    written = 0;
}

} // namespace Platform::Desktop
