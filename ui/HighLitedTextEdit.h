#pragma once

#include <QTextEdit>

#include <memory>

class QMenu;

namespace pluginGui {

class SyntaxHighlighter;

// A text box for long plain text that marks every occurrence of a search
// text. Clicks with the left button alone are reported; the wheel is left to
// the surrounding scroll area.
class HighLitedTextEdit : public QTextEdit {
    Q_OBJECT

public:
    explicit HighLitedTextEdit(QWidget* parent = nullptr);

    // Shows text's visible form (cmn::utils::MakeVisible) as plain text,
    // one block per line, with the search marking; a line that reads from
    // right to left keeps its direction but starts at the left edge.
    void SetText(const QString& text);
    // As tall as the whole text at the current width: the box never needs
    // to scroll, so no part of a long text is hidden.
    QSize sizeHint() const override;

    // The context menu at a point of the box: the standard one of a text
    // box, then the box's own actions (QWidget::addAction).
    std::unique_ptr<QMenu> CreateContextMenu(const QPoint& at);

signals:
    void Clicked();

public slots:
    // Takes effect at the next Update; the search is matched as it would be
    // shown.
    void OnSearchTag(const QString& text);
    // Marks the whole document again.
    void Update();
    void OnResetTextCursorSelection();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    SyntaxHighlighter* m_highlighter;
};

}  // namespace pluginGui
