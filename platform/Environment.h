#pragma once

#include <optional>
#include <string>

namespace platform {

// Looks up an environment variable, matching its name without regard to case
// (an exact match wins). "appdata" names a folder and counts only as an
// absolute path; it falls back to $XDG_DATA_HOME, then to $HOME/.local/share,
// each also only when absolute. Nothing when the variable is unset or, for
// "appdata", when no absolute folder is left.
std::optional<std::string> GetEnvironmentValue(const std::string& name);

}  // namespace platform
