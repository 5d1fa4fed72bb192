#pragma once

#include <QString>

namespace cmn::utils {

// The text on one line of a line-based file: backslash, tab, carriage return
// and line feed written as \\, \t, \r and \n, so that it reads back exactly.
QString EscapeForOneLine(const QString& text);

}  // namespace cmn::utils
