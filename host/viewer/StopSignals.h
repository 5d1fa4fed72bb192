#pragma once

#include <vector>

namespace viewer {

// While it lives, SIGINT, SIGTERM and SIGCHLD are caught and written to a
// pipe that a poll() can wait on; the earlier handlers come back after.
// One at a time in a process.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    int Descriptor() const;
    // The signals caught since the last call, oldest first.
    std::vector<int> Take() const;
};

}  // namespace viewer
