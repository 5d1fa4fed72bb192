/*
 * Escapes a text character by character so that it fits on one line of a line-based file.
 */
#include "common/LineEscape.h"

namespace cmn::utils {

QString EscapeForOneLine(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        // Doubling the backslash keeps a literal backslash followed by t apart from an escaped
        // tab.
        case '\\': escaped += QLatin1String("\\\\"); break;
        case '\t': escaped += QLatin1String("\\t"); break;
        case '\r': escaped += QLatin1String("\\r"); break;
        case '\n': escaped += QLatin1String("\\n"); break;
        default: escaped += c;
        }
    }
    return escaped;
}

}  // namespace cmn::utils
