/*
 * Reads and resets the process's memory figures through the Linux /proc/self files.
 */
#include "bench/support/PeakMemory.h"

#include <fstream>
#include <stdexcept>

namespace bench {

double StatusMegabytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // Matching "field:" keeps a field from matching a longer name that begins with it. "VmRSS:
        // 20480 kB" yields 20480 / 1024 = 20, because stod stops at " kB".
        if (line.compare(0, field.size() + 1, field + ":") == 0)
            return std::stod(line.substr(field.size() + 1)) / 1024.0;
    }
    throw std::runtime_error("no " + field + " in /proc/self/status");
}

void ResetPeakMemory()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    if (!clear.flush())
        throw std::runtime_error("cannot reset the peak memory through /proc/self/clear_refs");
}

}  // namespace bench
