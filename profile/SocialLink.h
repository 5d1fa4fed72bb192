#pragma once

#include <string>

namespace userinfo {

// Whether the link is a profile page on one of the known social networks:
// an http or https address of the network's domain with a path after it.
bool IsSocialLink(const std::string& link);

}  // namespace userinfo
