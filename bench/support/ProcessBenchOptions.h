#pragma once

#include <string>

namespace bench {

// The command line of the whole-process comparisons:
//   <program> [--rows=FILE] [--rounds=N]
struct ProcessBenchOptions {
    std::string rowsFile;
    int rounds = 0;
};

// Exits with a message on standard error, and status 2, on anything else.
ProcessBenchOptions ParseProcessBenchOptions(int argc, char* argv[], int defaultRounds);

}  // namespace bench
