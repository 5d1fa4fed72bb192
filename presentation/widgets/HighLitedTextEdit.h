#pragma once

#include <QTextEdit>

namespace pluginGui {

class SyntaxHighlighter;

// A text box for long plain text that marks every occurrence of a search
// text. Clicks with the left button alone are reported; the wheel is left to
// the surrounding scroll area.
class HighLitedTextEdit : public QTextEdit {
    Q_OBJECT

public:
    explicit HighLitedTextEdit(QWidget* parent = nullptr);

    // Shows text as plain text, with the search marking.
    void SetText(const QString& text);
    // As tall as the whole text at the current width: the box never needs
    // to scroll, so no part of a long text is hidden.
    QSize sizeHint() const override;

signals:
    void Clicked();

public slots:
    // Takes effect at the next Update.
    void OnSearchTag(const QString& text);
    // Marks the whole document again.
    void Update();
    void OnResetTextCursorSelection();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    SyntaxHighlighter* m_highlighter;
};

}  // namespace pluginGui
