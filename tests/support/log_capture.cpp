/*
 * Collects log entries, lets a test remove or search them by substring under a lock, and at
 * destruction turns each error or exception still held into a test failure.
 */
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Morvale::Halcyn::Testing {
namespace {

// The predicate keeps a view, not a copy, so the text must outlive the search. Case counts.
auto Containing(std::string_view text) {
    return [text](const Platform::LogEntry& entry) { return entry.message.find(text) != std::string::npos; };
}

} // namespace

LogCapture::~LogCapture() {
    for (const Platform::LogEntry& entry : entries)
        if (entry.type == Platform::LogType::Error || entry.type == Platform::LogType::Exception)
            ADD_FAILURE() << "Unexpected in the log: " << entry.message;
}

int LogCapture::Take(std::string_view text) {
    const std::scoped_lock guard(lock);
    return static_cast<int>(std::erase_if(entries, Containing(text)));
}

bool LogCapture::Contains(std::string_view text) const {
    const std::scoped_lock guard(lock);
    return std::ranges::any_of(entries, Containing(text));
}

void LogCapture::Clear() {
    const std::scoped_lock guard(lock);
    entries.clear();
}

} // namespace Morvale::Halcyn::Testing
