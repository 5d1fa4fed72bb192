#pragma once

namespace viewer {

struct ViewerOptions;

// The viewer without a window: opens the download, writes the exports and
// the screenshot, and reports on standard error. Returns the exit code.
int RunBatch(const ViewerOptions& options);

}  // namespace viewer
