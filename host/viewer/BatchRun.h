#pragma once

namespace viewer {

struct ViewerInput;
struct ViewerOptions;

// The viewer without a window: opens the input, writes the exports and the
// screenshot, and reports on standard error. Returns the exit code.
int RunBatch(const ViewerOptions& options, const ViewerInput& input);

}  // namespace viewer
