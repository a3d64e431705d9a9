#pragma once

#include "driver/driver.h"

namespace Morvale::Halcyn::Budgets {

/// In milliseconds. Another program's load stretches the wall time, and leaves the main thread's own nearly as it is.
struct Cost {
    double wall = 0;
    double cpu = 0;

    /// Both clocks' readings. The processor's starts with the process.
    static Cost Now();
    Cost operator+(const Cost& other) const { return {wall + other.wall, cpu + other.cpu}; }
    Cost operator-(const Cost& other) const { return {wall - other.wall, cpu - other.cpu}; }
};

/// Each frame's cost for as long as this exists: the game and its drawing, without the autopilot's thinking.
class FrameCosts : public Tracked {
public:
    explicit FrameCosts(Drive::Driver& driver);

    Cost Total() const;
    Cost Mean() const;
    Cost Percentile(int percent) const;

    std::vector<Cost> frames;
};

/// In megabytes.
double ResidentMemory();
double PeakResidentMemory();

// Rows of a Markdown table.
void PrintHeading();
void PrintRow(std::string_view what, Cost measured, std::optional<double> budget);
/// Over its budget also when `alsoOver`: for a fault that the figure itself may miss.
void PrintRow(std::string_view what, double measured, double budget, std::string_view unit,
              std::string_view beside = "", bool alsoOver = false);
/// A ratio that must stay within `tolerance` of its budget, with a figure beside it in the next cell.
void PrintRow(std::string_view what, double measured, double budget, double tolerance, double beside);

} // namespace Morvale::Halcyn::Budgets
