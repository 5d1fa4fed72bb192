/*
 * Fills a text edit with the visible form of each line: plain runs go in as plain text and each
 * code goes in as rich text. The search highlighter is then attached to the document; it takes the
 * search text in visible form and marks it only on Update. The size hint grows with the document,
 * refreshed by the layout's size signal. The wheel is ignored so that it passes to the parent.
 */
#include "ui/HighLitedTextEdit.h"

#include "common/VisibleText.h"
#include "logging/Log.h"
#include "ui/StyleRegistry.h"
#include "ui/SyntaxHighlighter.h"

#include <QAbstractTextDocumentLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtMath>

#include <exception>

namespace pluginGui {
namespace {

// Inserts a paragraph's visible form (cmn::utils::MakeVisible) as plain
// text, each code with the look its rich text has elsewhere, in a block laid
// out in the paragraph's own direction and aligned to the left.
void InsertVisibly(QTextCursor& cursor, const QString& paragraph)
{
    const cmn::utils::VisibleText visible = cmn::utils::MakeVisible(paragraph);
    QTextBlockFormat block;
    block.setLayoutDirection(visible.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // AlignAbsolute keeps "left" meaning the left edge, even in a right-to-left block.
    block.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    cursor.setBlockFormat(block);
    int from = 0;
    for (const cmn::utils::TextRange& code : visible.codes) {
        // Inserting with an empty character format keeps plain runs from taking on the look of the
        // code inserted before them.
        cursor.insertText(visible.text.mid(from, code.start - from), QTextCharFormat());
        cursor.insertHtml(
            cmn::utils::VisibleHtml({ visible.text.mid(code.start, code.length), { { 0, code.length } } }));
        from = code.start + code.length;
    }
    cursor.insertText(visible.text.mid(from), QTextCharFormat());
}

}  // namespace

HighLitedTextEdit::HighLitedTextEdit(QWidget* parent)
    : QTextEdit(parent)
    , m_highlighter(new SyntaxHighlighter(this))
{
    StyleRegistry::Instance().ApplyStyle(StyleRegistry::VerticalScrollBarGroup, -1, verticalScrollBar());
    // Each change of document size makes the parent layout query sizeHint again, so the box keeps
    // fitting its text.
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
        &QWidget::updateGeometry);
}

QSize HighLitedTextEdit::sizeHint() const
{
    return QSize(QTextEdit::sizeHint().width(), qCeil(document()->size().height()) + 2 * frameWidth());
}

void HighLitedTextEdit::SetText(const QString& text)
{
    clear();
    QTextCursor cursor(document());
    // Splits at CRLF, a lone LF or CR, or the paragraph separator, so CRLF ends one paragraph
    // rather than leaving an empty one between two.
    const QStringList paragraphs = text.split(QRegularExpression(QStringLiteral("\\r\\n|[\\n\\r\\x{2029}]")));
    for (int i = 0; i < paragraphs.size(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        InsertVisibly(cursor, paragraphs.at(i));
    }
    // Setting the document after the text is built makes the highlighter pass over all of it.
    m_highlighter->setDocument(document());
}

void HighLitedTextEdit::OnSearchTag(const QString& text)
{
    try {
        m_highlighter->SetSearchText(cmn::utils::MakeVisible(text).text);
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

std::unique_ptr<QMenu> HighLitedTextEdit::CreateContextMenu(const QPoint& at)
{
    std::unique_ptr<QMenu> menu(createStandardContextMenu(at));
    if (!actions().isEmpty()) {
        menu->addSeparator();
        menu->addActions(actions());
    }
    return menu;
}

void HighLitedTextEdit::contextMenuEvent(QContextMenuEvent* event)
{
    CreateContextMenu(event->pos())->exec(event->globalPos());
}

void HighLitedTextEdit::mousePressEvent(QMouseEvent* event)
{
    // The buttons must be exactly the left one, so a press with another button also held is not
    // reported. The base class never sees any press, so clicks neither move the cursor nor select
    // text.
    if (event->buttons() == Qt::LeftButton)
        emit Clicked();
}

void HighLitedTextEdit::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

}  // namespace pluginGui
