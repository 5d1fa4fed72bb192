#pragma once

#include <string>
#include <vector>

namespace bench {

// A program with its arguments, run with standard output sent to a file.
// A program that times part of its own work writes the seconds it took into
// timingFile, when that is given.
struct Command {
    std::vector<std::string> arguments;
    std::string output = "/dev/null";
    std::string timingFile {};
};

// What one run of a program cost.
struct ProcessSample {
    double wallSeconds = 0;
    double peakMegabytes = 0;  // the largest resident set
    double timedSeconds = 0;   // what the program wrote into the timing file
};

// Runs the command to its end; throws when it cannot start or exits other than 0.
ProcessSample RunProcess(const Command& command);

// The medians of `rounds` runs of each command, run in turns and alternately
// first, so that both see the same state of the machine.
struct PairedMedians {
    ProcessSample figure;
    ProcessSample floor;
};
PairedMedians RunInterleaved(const Command& figure, const Command& floor, int rounds);

}  // namespace bench
