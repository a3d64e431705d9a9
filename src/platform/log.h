#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace Platform {

enum class LogType { Message, Warning, Error, Exception };

struct LogEntry {
    LogType type;
    std::string message;
    std::string stackTrace; ///< empty for messages and warnings
};

/// The process's log stream. Every operation may be called from any thread.
namespace Log {

void Write(LogType type, std::string message);

template <class... Args>
void Message(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Message, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// The caller's stack, one frame a line.
std::string StackTrace();

/// While it exists, a path inside the folder is written relative to it: the folder's own path can hold the player's
/// name, and the log goes into error reports.
class RelativePaths {
public:
    explicit RelativePaths(std::string folder);
    ~RelativePaths();
    RelativePaths(const RelativePaths&) = delete;
    RelativePaths& operator=(const RelativePaths&) = delete;

private:
    std::string prefix; ///< the folder and a separator
};

/// Hears every entry, on the thread that wrote it, for as long as it exists. Listeners are called one at a time;
/// what a listener logs itself is dropped.
class Listener {
public:
    explicit Listener(std::function<void(const LogEntry&)> callback);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    std::function<void(const LogEntry&)> callback;
};

} // namespace Log
} // namespace Platform
