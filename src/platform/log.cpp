#include "platform/log.h"

#include <execinfo.h>

#include <array>
#include <memory>
#include <mutex>
#include <vector>

namespace Platform::Log {
namespace {

using Callback = std::function<void(const LogEntry&)>;

std::mutex listenersLock;
std::vector<const Callback*> listeners;
thread_local bool insideListener = false;

} // namespace

void Write(LogType type, std::string message) {
    if (insideListener)
        return;
    const bool failure = type == LogType::Error || type == LogType::Exception;
    const LogEntry entry{type, std::move(message), failure ? StackTrace() : std::string()};

    const std::scoped_lock guard(listenersLock);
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
    const std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames.data(), count), &std::free);
    std::string trace;
    for (int i = 1; symbols && i < count; ++i) {
        // Folders are left out: they can hold the player's name.
        const std::string_view frame = symbols.get()[i];
        trace.append(frame.substr(frame.rfind('/') + 1)).push_back('\n');
    }
    return trace;
}

Listener::Listener(Callback callback) : callback(std::move(callback)) {
    const std::scoped_lock guard(listenersLock);
    listeners.push_back(&this->callback);
}

Listener::~Listener() {
    const std::scoped_lock guard(listenersLock);
    std::erase(listeners, &callback);
}

} // namespace Platform::Log
