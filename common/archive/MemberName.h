#pragma once

#include <optional>
#include <string>

namespace cmn::archive {

// A stored member name as it is compared with the names looked for: without
// a leading "./". None for an empty or absolute name or one with a ".." step
// (separated by "/" or "\"), which must never match.
std::optional<std::string> MatchableName(const std::string& stored);

}  // namespace cmn::archive
