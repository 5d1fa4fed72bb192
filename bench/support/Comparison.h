#pragma once

#include <string>
#include <variant>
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

// How a time per unit grows with the input: the longer input's time per
// unit over the shorter one's.
struct Growth {
    TimedSide longer;
    TimedSide shorter;
};

// Our growth beside the floor's over the same inputs, both measured in the
// same run: ours may be at most `target` times the floor's. What the machine
// does to both sides alike, such as caches that a longer input outgrows,
// leaves the measure alone.
struct GrowthComparison {
    std::string id;
    std::string what;
    Growth figure;
    Growth floor;
    double target;
};

// Registers a comparison for ComparisonMain; returns true so that it can
// initialise a namespace-scope constant. Rows come in the order registered.
bool AddComparison(Comparison comparison);
bool AddGrowthComparison(GrowthComparison comparison);
using AnyComparison = std::variant<Comparison, GrowthComparison>;
const std::vector<AnyComparison>& Comparisons();

}  // namespace bench
