/*
 * Passes log entries to the registered listeners after cutting known folder paths out of the
 * message. Listener and RelativePaths objects enter pointers to their own members in two shared
 * lists and remove them when destroyed, which is why they cannot be copied. One mutex covers both
 * lists and is held while listeners run, so entries from different threads are delivered one after
 * another.
 */
#include "platform/log.h"

#include <execinfo.h>

#include <array>
#include <cctype>
#include <memory>
#include <mutex>
#include <vector>

namespace Platform::Log {
namespace {

using Callback = std::function<void(const LogEntry&)>;

std::mutex lock; ///< over the two lists
std::vector<const Callback*> listeners;
std::vector<const std::string*> relativeFolders;
// Per thread, so that a listener's own logging is dropped while other threads merely wait their
// turn.
thread_local bool insideListener = false;

/// Whether the character before a folder's name makes it the middle of a longer path.
bool ContinuesAPath(char before) {
    return std::isalnum(static_cast<unsigned char>(before)) ||
           std::string_view("/.-_~+@%").find(before) != std::string_view::npos;
}

// With the prefix "/data/", "open /data/a.txt" becomes "open a.txt", but "/mnt/data/a.txt" stays,
// since the match there follows a letter. A match that stays must be stepped over, or the search
// would find it forever.
void RemoveFolders(std::string& message) {
    for (const std::string* prefix : relativeFolders) {
        for (std::size_t at = message.find(*prefix); at != std::string::npos; at = message.find(*prefix, at)) {
            if (at == 0 || !ContinuesAPath(message[at - 1]))
                message.erase(at, prefix->size());
            else
                at += prefix->size();
        }
    }
}

} // namespace

void Write(LogType type, std::string message) {
    // Must come before the lock: this thread already holds it while a listener runs, and the mutex
    // is not recursive.
    if (insideListener)
        return;
    const bool failure = type == LogType::Error || type == LogType::Exception;
    std::string stackTrace = failure ? StackTrace() : std::string();

    const std::scoped_lock guard(lock);
    RemoveFolders(message);
    const LogEntry entry{type, std::move(message), std::move(stackTrace)};
    insideListener = true;
    for (const Callback* listener : listeners) {
        try {
            (*listener)(entry);
        } catch (const std::exception&) {
            // There is nowhere left to report a failure of the log itself.
        }
    }
    insideListener = false;
}

std::string StackTrace() {
    std::array<void*, 24> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    // The symbols are one allocated block, so a single free releases all the strings.
    const std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames.data(), count), &std::free);
    std::string trace;
    // Frame 0 is this function itself. Without symbols the trace stays empty.
    for (int i = 1; symbols && i < count; ++i) {
        // Folders are left out: they can hold the player's name.
        const std::string_view frame = symbols.get()[i];
        // Without a slash rfind gives npos, and adding 1 wraps to 0, which keeps the whole frame.
        trace.append(frame.substr(frame.rfind('/') + 1)).push_back('\n');
    }
    return trace;
}

Listener::Listener(Callback callback) : callback(std::move(callback)) {
    const std::scoped_lock guard(lock);
    // The member's address, not the parameter's, which would dangle once the constructor returns.
    listeners.push_back(&this->callback);
}

// Taking the lock waits for a delivery in progress, so the callback is not destroyed while it
// runs. For the same reason a listener must not be destroyed from inside a callback.
Listener::~Listener() {
    const std::scoped_lock guard(lock);
    std::erase(listeners, &callback);
}

RelativePaths::RelativePaths(std::string folder) : prefix(std::move(folder)) {
    // Trailing slashes are reduced to exactly one, so "/data/game//" becomes "/data/game/" and
    // cannot match "/data/game2/".
    while (prefix.size() > 1 && prefix.ends_with('/'))
        prefix.pop_back();
    prefix.push_back('/');
    const std::scoped_lock guard(lock);
    relativeFolders.push_back(&prefix);
}

RelativePaths::~RelativePaths() {
    const std::scoped_lock guard(lock);
    std::erase(relativeFolders, &prefix);
}

} // namespace Platform::Log
