#pragma once

#include <QString>

#include <string>

namespace writers {

// Whether url may become a live link in an exported file
// (cmn::utils::IsWebLink); anything else is shown as text.
bool IsWebLink(const std::string& url);

// A link shown as plain text, losing neither part: the url when text is
// empty or equal to it, otherwise "text <url>".
QString LinkAsText(const std::string& url, const std::string& text);

}  // namespace writers
