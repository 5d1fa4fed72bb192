#pragma once

// How a table cell shows a link or a picture as text.

#include <QString>

#include <cstddef>
#include <string>

namespace cmn::utils {

// A link shown as plain text that keeps both its text and url: the url when text is
// empty or equal to it, otherwise "text <url>".
QString LinkAsText(const std::string& url, const std::string& text);

// What a writer shows for a picture it cannot show:
// "[image 5120 bytes .png]" (the extension as given, dot included).
QString ImagePlaceholder(std::size_t size, const std::string& extension);

}  // namespace cmn::utils
