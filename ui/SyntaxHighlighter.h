#pragma once

#include "ui/FullTextHighlighter.h"

namespace pluginGui {

// Marks every occurrence of a search text, overlapping ones included,
// ignoring letter case.
class SyntaxHighlighter : public FullTextHighlighter {
    Q_OBJECT

public:
    explicit SyntaxHighlighter(QObject* parent);

    // Takes effect at the next highlighting of the document.
    void SetSearchText(const QString& text);

protected:
    void highlightBlock(const QString& text) override;

private:
    QString m_searchText;
    QTextCharFormat m_matchFormat;
};

}  // namespace pluginGui
