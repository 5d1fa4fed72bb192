#pragma once

#include <string>
#include <vector>

namespace bench {

// One side of a comparison: a registered benchmark's median real time,
// divided by the number of units it handles (1 for the whole run).
struct TimedSide {
    std::string benchmark;
    double units = 1;
};

// A figure compared with its floor after the benchmarks of the program ran:
// the figure's time per unit may be at most `target` times the floor's.
struct Comparison {
    std::string id;
    std::string what;
    TimedSide figure;
    TimedSide floor;
    double target;
};

// Registers a comparison for ComparisonMain; returns true so that it can
// initialise a namespace-scope constant.
bool AddComparison(Comparison comparison);
const std::vector<Comparison>& Comparisons();

}  // namespace bench
