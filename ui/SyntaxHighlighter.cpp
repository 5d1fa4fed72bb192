/*
 * Lays a yellow background over each case-insensitive match of the search text, on top of the base
 * highlighter's formats.
 */
#include "ui/SyntaxHighlighter.h"

namespace pluginGui {

SyntaxHighlighter::SyntaxHighlighter(QObject* parent)
    : FullTextHighlighter(parent)
{
    m_matchFormat.setBackground(QColor(255, 241, 0, 255));
}

void SyntaxHighlighter::SetSearchText(const QString& text)
{
    m_searchText = text;
}

void SyntaxHighlighter::highlightBlock(const QString& text)
{
    // Base formats are applied first, so the matches paint over them.
    FullTextHighlighter::highlightBlock(text);
    if (m_searchText.isEmpty())
        return;
    setCurrentBlockState(0);
    // Searching again from one past each match start also finds overlapping hits: "aa" in "aaa"
    // marks positions 0 and 1.
    for (int position = text.indexOf(m_searchText, 0, Qt::CaseInsensitive); position >= 0;
         position = text.indexOf(m_searchText, position + 1, Qt::CaseInsensitive))
        setFormat(position, m_searchText.length(), m_matchFormat);
}

}  // namespace pluginGui
