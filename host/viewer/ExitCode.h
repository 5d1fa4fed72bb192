#pragma once

namespace viewer::ExitCode {

constexpr int kSuccess = 0;
// No readable profile in the download, or an output that cannot be written.
constexpr int kFailure = 1;
constexpr int kUsage = 2;

}  // namespace viewer::ExitCode
