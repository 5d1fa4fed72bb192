/*
 * Parses the comparison command line into options and runs the `compare` callback, turning the
 * outcome into an exit status. A malformed line prints the usage and gives 2, a std::exception
 * thrown by `compare` prints its message and gives 1, and a normal return gives 0.
 */
#include "bench/support/ProcessComparison.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <optional>

namespace bench {
namespace {

std::optional<ProcessComparisonOptions> ParseOptions(int argc, char* argv[], int defaultRounds)
{
    ProcessComparisonOptions options { {}, defaultRounds };
    for (int i = 1; i < argc; ++i) {
        // Each argument must have one of the two prefixes, and a later one overrides an earlier
        // one. For --rounds=0, --rounds=-3 or --rounds=x, atoi gives at most 0, so the argument
        // falls to the else branch and the whole line is refused.
        if (std::strncmp(argv[i], "--rows=", 7) == 0)
            options.rowsFile = argv[i] + 7;
        else if (std::strncmp(argv[i], "--rounds=", 9) == 0 && std::atoi(argv[i] + 9) > 0)
            options.rounds = std::atoi(argv[i] + 9);
        else
            return std::nullopt;
    }
    return options;
}

}  // namespace

int RunProcessComparison(int argc, char* argv[], int defaultRounds, void (*compare)(const ProcessComparisonOptions&))
{
    const std::optional<ProcessComparisonOptions> options = ParseOptions(argc, argv, defaultRounds);
    if (!options) {
        std::cerr << "usage: " << argv[0] << " [--rows=FILE] [--rounds=N]\n";
        return 2;
    }
    try {
        compare(*options);
    } catch (const std::exception& e) {
        std::cerr << argv[0] << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace bench
