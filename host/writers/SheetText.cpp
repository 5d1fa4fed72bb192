/*
 * Splits a text into cell-sized pieces while walking it one UTF-16 unit at a time. A surrogate
 * pair is kept together, the underscore of a literal _xHHHH_ is escaped, and a forbidden unit
 * becomes _xHHHH_. A new piece starts whenever the next stored unit or escape would push the
 * current one past kSheetCellLimit.
 */
#include "host/writers/SheetText.h"

#include <QString>

namespace writers {
namespace {

// This is the length of "_xHHHH_": underscore, x, four hex digits, underscore.
constexpr int kEscapeLength = 7;

bool IsHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// Whether text holds "_xHHHH_" at position.
bool IsEscapeAt(const QString& text, int position)
{
    if (position + kEscapeLength > text.size() || text[position] != QLatin1Char('_')
        || text[position + 1] != QLatin1Char('x') || text[position + kEscapeLength - 1] != QLatin1Char('_'))
        return false;
    for (int i = position + 2; i < position + kEscapeLength - 1; ++i) {
        if (!IsHexDigit(text[i]))
            return false;
    }
    return true;
}

bool NeedsEscape(char16_t c)
{
    return (c < 0x20 && c != u'\t' && c != u'\n') || c == 0xFFFE || c == 0xFFFF;
}

QString Escape(char16_t c)
{
    // For example, U+0001 becomes "_x0001_" and U+FFFE becomes "_xFFFE_".
    return QStringLiteral("_x%1_").arg(QString::number(c, 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

}  // namespace

std::vector<std::string> SheetCellTexts(const std::string& text)
{
    const QString source = QString::fromStdString(text);
    std::vector<std::string> pieces;
    QString piece;
    for (int i = 0; i < source.size();) {
        int length = 1;
        QString stored;
        // A lone surrogate fails this test and is not forbidden by NeedsEscape, so it is copied
        // unchanged.
        if (source[i].isHighSurrogate() && i + 1 < source.size() && source[i + 1].isLowSurrogate()) {
            length = 2;
            stored = source.mid(i, 2);
        } else if (IsEscapeAt(source, i)) {
            // Only the underscore is replaced, and the rest is copied in later steps. For example,
            // "_x0041_" becomes "_x005F_x0041_".
            stored = Escape(u'_');
        } else if (NeedsEscape(source[i].unicode())) {
            stored = Escape(source[i].unicode());
        } else {
            stored = source[i];
        }
        // A stored escape or pair is never split across pieces, so a piece may end a few units
        // short of the limit.
        if (piece.size() + stored.size() > kSheetCellLimit) {
            pieces.push_back(piece.toStdString());
            piece.clear();
        }
        piece += stored;
        i += length;
    }
    // An empty text still gives one empty piece.
    pieces.push_back(piece.toStdString());
    return pieces;
}

}  // namespace writers
