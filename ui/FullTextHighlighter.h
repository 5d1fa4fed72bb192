#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

namespace pluginGui {

// Gives every block of a document one format over its whole text.
class FullTextHighlighter : public QSyntaxHighlighter {
    Q_OBJECT

public:
    explicit FullTextHighlighter(QObject* parent);

protected:
    void highlightBlock(const QString& text) override;

private:
    QTextCharFormat m_fullTextFormat;
};

}  // namespace pluginGui
