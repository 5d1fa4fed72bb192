#include "common/VisibleText.h"

#include <algorithm>

namespace cmn::utils {
namespace {

// How a code looks: smaller than the text and in a colour of its own.
const QString kCodeFormat = QStringLiteral("<span style=\"color: #B3261E; font-size: small;\">%1</span>");

QString Code(char32_t character)
{
    return QStringLiteral("\u27E8U+%1\u27E9").arg(static_cast<uint>(character), 4, 16, QChar('0')).toUpper();
}

// Walks ranges that are in order and do not overlap, answering for
// positions that only grow whether a range covers them.
class RangeCursor {
public:
    explicit RangeCursor(const std::vector<TextRange>& ranges)
        : m_ranges(ranges)
    {
    }

    bool Covers(int position)
    {
        while (m_next < m_ranges.size() && m_ranges[m_next].start + m_ranges[m_next].length <= position)
            ++m_next;
        return m_next < m_ranges.size() && m_ranges[m_next].start <= position;
    }

private:
    const std::vector<TextRange>& m_ranges;
    std::size_t m_next = 0;
};

// Whether the character is not drawn as itself: a format character, a
// control other than tab and the line ends, a noncharacter, or half a
// surrogate pair (the last three are also what HTML forbids in text).
bool IsShownAsCode(char32_t character)
{
    const bool whiteSpace = character == u'\t' || character == u'\n' || character == u'\f' || character == u'\r';
    return QChar::category(static_cast<uint>(character)) == QChar::Other_Format
        || (character < 0x20 && !whiteSpace) || (character >= 0x7F && character <= 0x9F)
        || (character >= 0xFDD0 && character <= 0xFDEF) || (character & 0xFFFE) == 0xFFFE
        || QChar::isSurrogate(character);
}

}  // namespace

VisibleText MakeVisible(const QString& text)
{
    VisibleText visible;
    visible.rightToLeft = text.isRightToLeft();
    int from = 0;
    for (int position = 0; position < text.size();) {
        const bool pair = text.at(position).isHighSurrogate() && position + 1 < text.size()
            && text.at(position + 1).isLowSurrogate();
        const char32_t character
            = pair ? QChar::surrogateToUcs4(text.at(position), text.at(position + 1)) : text.at(position).unicode();
        const int units = pair ? 2 : 1;
        if (IsShownAsCode(character)) {
            visible.text += text.midRef(from, position - from);
            const QString code = Code(character);
            visible.codes.push_back({ visible.text.size(), code.size() });
            visible.text += code;
            from = position + units;
        }
        position += units;
    }
    visible.text += text.midRef(from);
    return visible;
}

QString VisibleHtml(const VisibleText& visible, const std::vector<TextRange>& marks, const QString& markFormat)
{
    // The text is cut wherever a code or a mark begins or ends; each piece
    // is escaped and wrapped in what covers it.
    std::vector<int> cuts { 0, visible.text.size() };
    for (const std::vector<TextRange>* ranges : { &visible.codes, &marks }) {
        for (const TextRange& range : *ranges) {
            cuts.push_back(range.start);
            cuts.push_back(range.start + range.length);
        }
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

    RangeCursor inCode(visible.codes);
    RangeCursor inMark(marks);
    QString html;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const int start = cuts[i];
        QString piece = visible.text.mid(start, cuts[i + 1] - start).toHtmlEscaped();
        if (inCode.Covers(start))
            piece = kCodeFormat.arg(piece);
        if (inMark.Covers(start))
            piece = markFormat.arg(piece);
        html += piece;
    }
    return html;
}

QString InOwnDirection(const VisibleText& visible, const QString& html)
{
    if (!visible.rightToLeft)
        return html;
    return QStringLiteral("<div dir=\"rtl\" align=\"left\">") + html + QStringLiteral("</div>");
}

}  // namespace cmn::utils
