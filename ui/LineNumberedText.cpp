/*
 * Draws line numbers in a strip to the left of a read-only plain text box that does not wrap
 * lines. The strip is a child widget placed over the viewport margin that the box reserves. Its
 * width follows the line count through blockCountChanged, and updateRequest keeps it scrolled and
 * repainted along with the text. The strip hands its painting back to the box, which walks the
 * visible blocks.
 */
#include "ui/LineNumberedText.h"

#include <QPainter>
#include <QPaintEvent>
#include <QTextBlock>

#include <algorithm>

namespace userinfo::ui {

// Paints the numbers of the lines its text box shows.
class LineNumberedText::Margin : public QWidget {
public:
    explicit Margin(LineNumberedText* text)
        : QWidget(text)
        , m_text(text)
    {
    }

protected:
    void paintEvent(QPaintEvent* event) override { m_text->PaintMargin(event); }

private:
    LineNumberedText* m_text;
};

namespace {

constexpr int kMarginPadding = 6;

}  // namespace

LineNumberedText::LineNumberedText(QWidget* parent)
    : QPlainTextEdit(parent)
    , m_margin(new Margin(this))
{
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    connect(this, &QPlainTextEdit::blockCountChanged, this, &LineNumberedText::UpdateMarginWidth);
    connect(this, &QPlainTextEdit::updateRequest, this, &LineNumberedText::UpdateMargin);
    // Sets the first width here, because the signal only reports later changes of the count.
    UpdateMarginWidth();
}

int LineNumberedText::MarginWidth() const
{
    // Counts the digits of the largest line number, with a minimum of one. For example, 1234 lines
    // give 4 digits, so the width is 12 plus four widths of '9'.
    const int digits = QString::number(std::max(1, blockCount())).size();
    return 2 * kMarginPadding + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
}

void LineNumberedText::UpdateMarginWidth()
{
    setViewportMargins(MarginWidth(), 0, 0, 0);
}

void LineNumberedText::UpdateMargin(const QRect& rect, int dy)
{
    // A nonzero dy means the text scrolled, so the numbers are shifted by the same amount instead
    // of being repainted.
    if (dy != 0)
        m_margin->scroll(0, dy);
    else
        m_margin->update(0, rect.y(), m_margin->width(), rect.height());
}

void LineNumberedText::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    const QRect area = contentsRect();
    // Covers the left margin that setViewportMargins reserved, over the full height of the
    // contents.
    m_margin->setGeometry(area.left(), area.top(), MarginWidth(), area.height());
}

void LineNumberedText::PaintMargin(QPaintEvent* event)
{
    QPainter painter(m_margin);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    const int right = m_margin->width() - kMarginPadding;
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        // Block geometry is in document coordinates, and contentOffset moves it into the
        // viewport's coordinates, which the strip shares vertically.
        const QRectF box = blockBoundingGeometry(block).translated(contentOffset());
        // Blocks come from the top down, so the first block below the dirty area ends the loop.
        if (box.top() > event->rect().bottom())
            break;
        if (block.isVisible() && box.bottom() >= event->rect().top()) {
            // Block numbers start at 0, while the numbers shown start at 1.
            painter.drawText(QRectF(0, box.top(), right, fontMetrics().height()), Qt::AlignRight,
                QString::number(block.blockNumber() + 1));
        }
    }
}

}  // namespace userinfo::ui
