#pragma once

#include <string>

namespace bench {

// One line of the benchmark table: a figure beside its floor, how the two
// compare, the target for that comparison and whether it holds.
struct ResultRow {
    std::string id;
    std::string what;
    std::string figure;
    std::string floor;
    std::string measure;
    std::string target;
    bool holds = false;
};

// Prints the row on standard output and, when rowsFile is not empty, appends
// it to that file as one tab-separated line for the table.
void Report(const ResultRow& row, const std::string& rowsFile);

// A row for "figure / floor at most target"; both in seconds.
ResultRow RatioRow(std::string id, std::string what, double figure, double floor, double target);

// A row for "the figure's growth at most target times the floor's": each
// side's time per unit on the longer input in seconds, and its growth from
// the shorter input.
ResultRow GrowthRow(
    std::string id, std::string what, double figure, double figureGrowth, double floor, double floorGrowth, double target);

// A row for "figure at most `allowed` megabytes above floor"; both in megabytes.
ResultRow MegabytesAboveRow(std::string id, std::string what, double figure, double floor, double allowed);

// "812 ns", "3.40 us", "1.27 ms", "2.05 s"
std::string FormatSeconds(double seconds);

}  // namespace bench
