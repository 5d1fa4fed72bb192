/*
 * Parses --rows and --rounds for the process benchmarks, and keeps the default round count unless
 * one is given.
 */
#include "bench/support/ProcessBenchOptions.h"

#include <cstdlib>
#include <cstring>
#include <iostream>

namespace bench {

ProcessBenchOptions ParseProcessBenchOptions(int argc, char* argv[], int defaultRounds)
{
    ProcessBenchOptions options { {}, defaultRounds };
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--rows=", 7) == 0) {
            options.rowsFile = argv[i] + 7;
        } else if (std::strncmp(argv[i], "--rounds=", 9) == 0 && std::atoi(argv[i] + 9) > 0) {
            options.rounds = std::atoi(argv[i] + 9);
        } else {
            std::cerr << "usage: " << argv[0] << " [--rows=FILE] [--rounds=N]\n";
            std::exit(2);
        }
    }
    return options;
}

}  // namespace bench
