#pragma once

namespace viewer {

struct ViewerOptions;

// --batch: every download below a folder, each exported by a run of this
// program of its own, then the summary. Progress and failures go to
// standard error. Returns the exit code.
int RunCase(const ViewerOptions& options);

}  // namespace viewer
