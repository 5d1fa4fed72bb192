/*
 * Builds benchmark result rows that set a figure against a floor under one of three rules: time
 * ratio, growth ratio, or megabytes above. Each row's numbers are formatted into text. Report
 * prints a row and can also append it as a tab-separated line to a rows file.
 */
#include "bench/support/ResultRow.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace bench {
namespace {

// The text goes into a 64-byte buffer; snprintf cuts longer output and always ends it with a null
// character.
std::string Printf(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

void Report(const ResultRow& row, const std::string& rowsFile)
{
    const std::string verdict = row.holds ? "holds" : "MISSES";
    std::cout << row.id << "  " << row.what << ": " << row.figure << " against " << row.floor << ", " << row.measure
              << " (target " << row.target << "): " << verdict << std::endl;
    if (rowsFile.empty())
        return;
    // The file is opened for appending, so rows from successive programs accumulate. The single
    // stream check after writing catches both a failed open and a failed write.
    std::ofstream rows(rowsFile, std::ios::app);
    rows << row.id << '\t' << row.what << '\t' << row.figure << '\t' << row.floor << '\t' << row.measure << '\t'
         << row.target << '\t' << verdict << '\n';
    if (!rows)
        throw std::runtime_error("cannot write " + rowsFile);
}

ResultRow RatioRow(std::string id, std::string what, double figure, double floor, double target)
{
    // For example, a figure of 0.003 s against a floor of 0.002 s gives "1.50", which holds for a
    // target of 1.5. A floor of 0 gives infinity or NaN, and both compare false, so the row
    // misses.
    const double ratio = figure / floor;
    return { std::move(id), std::move(what), FormatSeconds(figure), FormatSeconds(floor), Printf("%.2f", ratio),
        Printf("<= %g", target), ratio <= target };
}

ResultRow GrowthRow(
    std::string id, std::string what, double figure, double figureGrowth, double floor, double floorGrowth, double target)
{
    const double ratio = figureGrowth / floorGrowth;
    // For example, a figure growth of x2.10 against a floor growth of x2.00 gives a ratio of 1.05,
    // which holds for a target of 1.10.
    return { std::move(id), std::move(what), FormatSeconds(figure) + Printf(", x%.2f", figureGrowth),
        FormatSeconds(floor) + Printf(", x%.2f", floorGrowth), Printf("%.2f", ratio), Printf("<= %.2f", target),
        ratio <= target };
}

ResultRow MegabytesAboveRow(std::string id, std::string what, double figure, double floor, double allowed)
{
    // For example, 152.3 MB against 140.0 MB gives "+12.3 MB", which holds for an allowed value of
    // 20, shown as "<= +20 MB".
    const double above = figure - floor;
    return { std::move(id), std::move(what), Printf("%.1f MB", figure), Printf("%.1f MB", floor),
        Printf("%+.1f MB", above), Printf("<= +%.0f MB", allowed), above <= allowed };
}

std::string FormatSeconds(double seconds)
{
    // The thresholds pick the unit: 0.00034 becomes "340.00 us", and 2.049 becomes "2.05 s".
    // Values below 1e-6, including negative ones, print as whole nanoseconds.
    if (seconds < 1e-6)
        return Printf("%.0f ns", seconds * 1e9);
    if (seconds < 1e-3)
        return Printf("%.2f us", seconds * 1e6);
    if (seconds < 1)
        return Printf("%.2f ms", seconds * 1e3);
    return Printf("%.2f s", seconds);
}

}  // namespace bench
