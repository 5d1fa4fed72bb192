#pragma once

#include <QString>

namespace cmn::utils {

// Whether url may become a live link: a well-formed http, https or ftp URL
// with a host, or a mailto URL with an address. Anything else (no scheme,
// file, javascript, a spreadsheet's own "external:" links, ...) is shown as
// text only.
bool IsWebLink(const QString& url);

}  // namespace cmn::utils
