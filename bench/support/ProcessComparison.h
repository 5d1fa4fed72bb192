#pragma once

#include <string>

namespace bench {

// The command line of the whole-process comparisons:
//   <program> [--rows=FILE] [--rounds=N]
struct ProcessComparisonOptions {
    std::string rowsFile;
    int rounds = 0;
};

// The main() of a whole-process comparison: runs `compare` with the options
// and returns the exit status: 0, 1 with the message of what `compare` threw,
// or 2 with the usage on anything else on the command line.
int RunProcessComparison(int argc, char* argv[], int defaultRounds, void (*compare)(const ProcessComparisonOptions&));

}  // namespace bench
