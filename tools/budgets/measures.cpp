/*
 * Takes the readings behind the budgets and prints them. `FrameCosts` listens to the driver's two
 * signals and turns each frame into a `Cost`, from which totals, means and percentiles are worked
 * out on demand; memory comes from the system's own account of the process. Every `PrintRow` ends
 * in `Print`, which fixes the columns.
 */
#include "budgets/measures.h"

#include <fstream>
#include <numeric>

namespace Morvale::Halcyn::Budgets {
namespace {

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// `field` includes its colon. The system counts in kB: of "VmRSS: 204800 kB", `stod` skips the
// blanks, stops at the unit and gives 204800, which makes 200.
double MegabytesOf(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) / 1024;
    throw std::runtime_error("the system does not tell how much memory is used");
}

/// Small times need their decimals.
std::string Amount(double value, std::string_view unit) {
    // 16 stays "16" and 123.4 becomes "123", while 16.67 becomes "16.7" and 0.5 "0.50".
    const int decimals = value == std::floor(value) || value >= 100 ? 0 : value >= 1 ? 1 : 2;
    return fmt::format("{:.{}f}{}{}", value, decimals, unit.empty() ? "" : " ", unit);
}

void Print(std::string_view what, std::string_view budget, std::string_view measured, std::string_view cpu,
           std::string_view verdict) {
    fmt::print("| {:<58} | {:>8} | {:>8} | {:>11} | {:<4} |\n", what, budget, measured, cpu, verdict);
    std::fflush(stdout);
}

const char* Verdict(double measured, double budget) {
    return measured <= budget ? "ok" : "OVER";
}

} // namespace

Cost Cost::Now() {
    return {Milliseconds(CLOCK_MONOTONIC), Milliseconds(CLOCK_THREAD_CPUTIME_ID)};
}

// Until `onDraw`, the last entry is a bare clock reading, not a cost: 1000 at the frame's start
// and 1012 at its drawing leave 12. So each `onDraw` needs a `beforeFrame` ahead of it.
FrameCosts::FrameCosts(Drive::Driver& driver) {
    driver.beforeFrame.Connect(*this, [this] { frames.push_back(Cost::Now()); });
    driver.onDraw.Connect(*this, [this] { frames.back() = Cost::Now() - frames.back(); });
}

Cost FrameCosts::Total() const {
    return std::accumulate(frames.begin(), frames.end(), Cost{});
}

Cost FrameCosts::Mean() const {
    const auto count = static_cast<double>(frames.size());
    return {Total().wall / count, Total().cpu / count};
}

// Each clock is sorted by itself, so the two figures may come from different frames. The index
// rounds down: of 241 frames, 99 takes number 237, counted from 0, and 100 the last.
Cost FrameCosts::Percentile(int percent) const {
    const auto of = [&](double Cost::*clock) {
        auto sorted = frames;
        std::ranges::sort(sorted, {}, clock);
        return sorted.at((sorted.size() - 1) * percent / 100).*clock;
    };
    return {of(&Cost::wall), of(&Cost::cpu)};
}

double ResidentMemory() {
    return MegabytesOf("VmRSS:");
}

double PeakResidentMemory() {
    return MegabytesOf("VmHWM:");
}

void PrintHeading() {
    Print("", "budget", "measured", "main thread", "");
    // Each run of dashes is as wide as its column in `Print` with the blanks beside it; a colon
    // takes one place.
    fmt::print("|{0:-<60}|{0:-<9}:|{0:-<9}:|{0:-<12}:|{0:-<6}|\n", "");
}

void PrintRow(std::string_view what, Cost measured, std::optional<double> budget) {
    Print(what, budget ? Amount(*budget, "ms") : "", Amount(measured.wall, "ms"), Amount(measured.cpu, "ms"),
          budget ? Verdict(measured.wall, *budget) : "");
}

void PrintRow(std::string_view what, double measured, double budget, std::string_view unit, std::string_view beside,
              bool alsoOver) {
    Print(what, Amount(budget, unit), Amount(measured, unit), beside, alsoOver ? "OVER" : Verdict(measured, budget));
}

void PrintRow(std::string_view what, double measured, double budget, double tolerance, double beside) {
    Print(what, fmt::format("{:.2f}", budget), fmt::format("{:.3f}", measured), fmt::format("{:.1f}", beside),
          std::abs(measured - budget) <= tolerance ? "ok" : "OVER");
}

} // namespace Morvale::Halcyn::Budgets
