/*
 * Collects log entries in three bounded texts and sends them together shortly after a failure. The
 * listener set up in OnInstanceWake runs HandleException on whichever thread logs, but
 * SendExceptionToServer on the main thread only. That one just raises a flag, from which OnFrame
 * starts ReportCR, and BuildReport then joins the texts. `lock` guards the texts and the black
 * list, while the flag and the time of the last report stay with the main thread.
 */
#include "online/reporting/bug_reporter.h"

#include "framework/utils/string_utils.h"

namespace MorvaleTools::BugReporter {
namespace {

using namespace Morvale::Halcyn::Framework::StringUtils;
using Platform::LogType;

constexpr float reportDelay = 1; ///< scaled seconds, for the errors that follow from the first to be logged too

struct TypeNames {
    std::string_view plain;
    std::string_view shown;
};

TypeNames NamesOf(LogType type) {
    switch (type) {
    case LogType::Error:
        return {"Error", "LOG ERROR"};
    case LogType::Exception:
        return {"Exception", "EXCEPTION"};
    case LogType::Warning:
        return {"Warning", "Warning"};
    case LogType::Message:
        break;
    }
    return {"Log", "Log"};
}

bool IsFailure(LogType type) {
    return type == LogType::Error || type == LogType::Exception;
}

std::string WithLineBreaks(std::string_view text, std::string_view lineBreak) {
    // The order matters: "\r\n" is reduced first, or its "\r" would become a second line break.
    // "a\r\nb\rc" becomes "a\nb\nc" before the wanted break goes in.
    return ReplaceAll(ReplaceAll(ReplaceAll(std::string(text), "\r\n", "\n"), "\r", "\n"), "\n", lineBreak);
}

/// As "HH:mm:ss.ffff".
std::string TimeOfDay(Platform::UtcTime moment) {
    const std::chrono::hh_mm_ss time(moment - std::chrono::floor<std::chrono::days>(moment));
    // The moment has only milliseconds, so the fourth decimal is a fixed 0: 7 ms after 09:05:03
    // gives "09:05:03.0070".
    return fmt::format("{:02}:{:02}:{:02}.{:03}0", time.hours().count(), time.minutes().count(), time.seconds().count(),
                       time.subseconds().count());
}

/// The end of the text, from the start of a line where it has one.
std::string_view Tail(std::string_view text) {
    if (text.size() <= BugReporter::longestText)
        return text;
    text.remove_prefix(text.size() - BugReporter::longestText);
    const std::size_t line = text.find("\r\n");
    return line == std::string_view::npos ? text : text.substr(line);
}

void Append(std::string& text, std::string_view addition) {
    text += addition;
    // A text may grow to 128 KiB and is then cut back to its last 64 KiB or a little less, as Tail
    // moves on to a line break.
    if (text.size() > 2 * BugReporter::longestText) // not at every line, which would move the whole text each time
        text.erase(0, text.size() - Tail(text).size());
}

} // namespace

void BugReporter::OnInstanceWake() {
    OnRemoteSettingsCompleted();
    // Set before the listener exists, since an entry may be logged before the first OnFrame and
    // needs a time.
    threadSafeNow = Time::UtcNow();
    listener.emplace([this](const Platform::LogEntry& entry) {
        HandleException(entry);
        if (std::this_thread::get_id() == mainThread)
            SendExceptionToServer(entry);
    });
}

void BugReporter::OnFrame() {
    threadSafeFrameCount = Time::FrameCount();
    threadSafeNow = Time::UtcNow();
    if (std::exchange(reportWanted, false))
        StartRoutine(ReportCR());
}

void BugReporter::OnRemoteSettingsCompleted() {
    const std::scoped_lock guard(lock);
    // An empty fragment would be found in every text and silence the whole log, so an empty
    // setting gives an empty list without being split.
    blackList = blackListConditions.empty() ? std::vector<std::string>() : Split(blackListConditions, ';');
}

bool BugReporter::ContainsBlackListedElement(std::string_view logText) const {
    const auto isInText = [&](const std::string& fragment) { return logText.find(fragment) != std::string_view::npos; };
    const std::scoped_lock guard(lock);
    return !logText.empty() && std::ranges::any_of(blackList, isInText);
}

std::string BugReporter::GetCondition(std::string_view condition, LogType type) {
    // Lines after the first are indented to stand under the message, past the tag: for a warning,
    // 7 letters and 3 for "[] " make 10 spaces after the tabs.
    const std::size_t indent = NamesOf(type).plain.size() + std::string_view("[] ").size();
    return WithLineBreaks(Trim(condition), "\r\n\t\t\t" + std::string(indent, ' '));
}

std::string BugReporter::GetStackTrace(std::string_view st) {
    const std::string lineBreak = "\r\n\t\t\t   ";
    return lineBreak + WithLineBreaks(st, lineBreak);
}

void BugReporter::HandleException(const Platform::LogEntry& entry) {
    if (ContainsBlackListedElement(entry.message))
        return;
    const std::string message =
        fmt::format("\t\t[{}] {}", NamesOf(entry.type).shown, GetCondition(entry.message, entry.type));
    const std::string stack = GetStackTrace(entry.stackTrace);

    // Taken only now because ContainsBlackListedElement takes the same mutex, which is not
    // recursive: holding it during that check would deadlock.
    const std::scoped_lock guard(lock);
    // One number marks the entry in all three texts, so that a line of the log can be matched with
    // its stack trace.
    countLogs = SaturatingAdd(countLogs, 1);
    Append(logs, fmt::format("\r\n- {}\t[{}][{}]{}", countLogs, TimeOfDay(threadSafeNow), threadSafeFrameCount.load(),
                             message));
    Append(stackTraces, fmt::format("\r\n\t{}{}{}", countLogs, message, stack));
    if (IsFailure(entry.type))
        Append(errors,
               fmt::format("\r\n\t{}{}{}", countLogs, message, stack.substr(0, stack.find_last_not_of(" \t\r\n") + 1)));
}

void BugReporter::SendExceptionToServer(const Platform::LogEntry& entry) {
    if (!IsFailure(entry.type) || timeToWait == neverSend)
        return;
    // The stack trace counts here but not in HandleException: an entry with a listed fragment only
    // in its stack is still kept in the texts, but starts no report.
    if (ContainsBlackListedElement(entry.message) || ContainsBlackListedElement(entry.stackTrace))
        return;
    // With 10 seconds to wait, an error at 100 asks for a report, one at 105 is only kept in the
    // texts, and one at 110 asks again.
    if (previousSendTime && Time::Elapsed() - *previousSendTime < static_cast<float>(timeToWait))
        return;
    previousSendTime = Time::Elapsed();
    reportWanted = true; // an error may be logged in the middle of anything: the routine starts with the next frame
}

Routine BugReporter::ReportCR() {
    co_await WaitSeconds{reportDelay};
    SendBugToServer(BuildReport());
}

std::string BugReporter::BuildReport() const {
    const std::scoped_lock guard(lock);
    // Tail is needed again, as Append lets each text reach twice the size that a report may hold.
    return fmt::format("TYPE:\r\n\tAutomatic send{0}ERRORS:{1}{0}LOGS:{2}{0}STACKTRACE:{3}", "\r\n\r\n\r\n",
                       Tail(errors), Tail(logs), Tail(stackTraces));
}

} // namespace MorvaleTools::BugReporter
