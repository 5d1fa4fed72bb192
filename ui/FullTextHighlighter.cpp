/*
 * Applies the stored format across the whole text of each non-empty block, starting at position
 * zero.
 */
#include "ui/FullTextHighlighter.h"

namespace pluginGui {

FullTextHighlighter::FullTextHighlighter(QObject* parent)
    : QSyntaxHighlighter(parent)
{
}

void FullTextHighlighter::highlightBlock(const QString& text)
{
    if (!text.isEmpty())
        setFormat(0, text.length(), m_fullTextFormat);
}

}  // namespace pluginGui
