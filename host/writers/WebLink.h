#pragma once

#include <QString>

#include <string>

namespace writers {

// Whether url may become a live link in an exported file
// (cmn::utils::IsWebLink); anything else is shown as text.
bool IsWebLink(const std::string& url);

}  // namespace writers
