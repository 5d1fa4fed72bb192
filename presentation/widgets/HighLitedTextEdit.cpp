/*
 * Shows long plain text whose search matches are marked by a SyntaxHighlighter. The box reports a
 * size hint that grows with the document, so it is never taller or shorter than its text. The
 * slots catch and log std::exception rather than letting it escape into the event loop.
 */
#include "presentation/widgets/HighLitedTextEdit.h"

#include "logging/Log.h"
#include "presentation/widgets/StyleRegistry.h"
#include "presentation/widgets/SyntaxHighlighter.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtMath>

#include <exception>

namespace pluginGui {

HighLitedTextEdit::HighLitedTextEdit(QWidget* parent)
    : QTextEdit(parent)
    , m_highlighter(new SyntaxHighlighter(this))
{
    StyleRegistry::Instance().ApplyStyle(StyleRegistry::VerticalScrollBarGroup, -1, verticalScrollBar());
    // Each change in document size makes the layout ask sizeHint again, so the box follows
    // rewrapping when its width changes.
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
        &QWidget::updateGeometry);
}

QSize HighLitedTextEdit::sizeHint() const
{
    // For example, a document 37.4 px high with a 1 px frame gives 38 + 2 = 40 px.
    return QSize(QTextEdit::sizeHint().width(), qCeil(document()->size().height()) + 2 * frameWidth());
}

void HighLitedTextEdit::SetText(const QString& text)
{
    setPlainText(text);
    // The highlighter is attached to the document after the text is set, so the new text gets
    // marked.
    m_highlighter->setDocument(document());
}

void HighLitedTextEdit::OnSearchTag(const QString& text)
{
    try {
        m_highlighter->SetSearchText(text);
    } catch (const std::exception& e) {
        LOG_AT(plog::error, "pluginGui::HighLitedTextEdit::OnSearchTag", __LINE__) << e.what();
    }
}

void HighLitedTextEdit::Update()
{
    try {
        m_highlighter->rehighlight();
    } catch (const std::exception& e) {
        LOG_AT(plog::error, "pluginGui::HighLitedTextEdit::Update", __LINE__) << e.what();
    }
}

void HighLitedTextEdit::OnResetTextCursorSelection()
{
    try {
        QTextCursor cursor = textCursor();
        cursor.clearSelection();
        setTextCursor(cursor);
    } catch (const std::exception& e) {
        LOG_AT(plog::error, "pluginGui::HighLitedTextEdit::OnResetTextCursorSelection", __LINE__) << e.what();
    }
}

void HighLitedTextEdit::mousePressEvent(QMouseEvent* event)
{
    // Only the left button alone counts. Because the base handler is not called, a press does not
    // move the cursor or start a selection.
    if (event->buttons() == Qt::LeftButton)
        emit Clicked();
}

void HighLitedTextEdit::wheelEvent(QWheelEvent* event)
{
    // Ignoring the event lets it propagate to the parent scroll area.
    event->ignore();
}

}  // namespace pluginGui
