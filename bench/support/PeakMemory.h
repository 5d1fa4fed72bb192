#pragma once

#include <string>

namespace bench {

// A line of /proc/self/status in megabytes, such as "VmRSS" (resident now)
// or "VmHWM" (the most resident since the start or the last reset).
double StatusMegabytes(const std::string& field);

// Forgets the process's peak so far, so that VmHWM measures from now.
void ResetPeakMemory();

}  // namespace bench
