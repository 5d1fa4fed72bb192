#pragma once

#include <optional>
#include <string>

namespace platform {

// Looks up an environment variable, matching its name without regard to case
// (an exact match wins). "appdata" falls back to $XDG_DATA_HOME, then to
// $HOME/.local/share. Nothing when the variable and its fall-backs are unset.
std::optional<std::string> GetEnvironmentValue(const std::string& name);

}  // namespace platform
