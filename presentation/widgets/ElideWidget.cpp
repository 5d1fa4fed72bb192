/*
 * Keeps a label's full text and works out the elided text for the width available inside a watched
 * widget. SetText shows the full text, decorated but not shortened; DisplayedText shortens it for
 * a given size and sets or clears the tooltip. Decorate is the hook for subclasses to wrap the
 * final text, and it is applied after shortening.
 */
#include "presentation/widgets/ElideWidget.h"

#include <QFontMetrics>
#include <QLayout>
#include <QWidget>

#include <algorithm>

namespace viewers::gui {

namespace {

// The toolkit's elision, one character shorter on the right.
QString Elide(const QFontMetrics& metrics, Qt::TextElideMode mode, const QString& text, int width)
{
    QString elided = metrics.elidedText(text, mode, width);
    // For example, if the toolkit gives "Hello wo…", two characters are chopped and the ellipsis
    // added back: "Hello w…".
    if (elided.length() != text.length() && mode == Qt::ElideRight) {
        elided.chop(2);
        elided += QChar(0x2026);
    }
    return elided;
}

// How far the label's parent lies inside the watched widget.
int OffsetInside(const QWidget* label, const QWidget* watched)
{
    int offset = 0;
    // The walk sums each ancestor's left position plus its layout's right margin up to the watched
    // widget. If the watched widget is not an ancestor, it stops at the top-level widget.
    for (const QWidget* widget = label->parentWidget(); widget && widget != watched; widget = widget->parentWidget()) {
        offset += widget->geometry().left();
        if (const QLayout* layout = widget->layout())
            offset += layout->contentsMargins().right();
    }
    return offset;
}

}  // namespace

ElideWidget::ElideWidget(QWidget* label, Qt::TextElideMode mode)
    : m_label(label)
    , m_mode(mode)
{
}

void ElideWidget::SetText(const QString& text, bool toolTip)
{
    m_fullText = text;
    m_toolTip = toolTip;
    SetDisplayText(Decorate(text));
}

void ElideWidget::SetFixedWidth(int width)
{
    // The flag makes every later DisplayedText stay within the label's current width.
    m_fixedWidth = true;
    SetWidgetFixedWidth(width);
}

QString ElideWidget::Decorate(const QString& text) const
{
    return text;
}

QString ElideWidget::DisplayedText(const QSize& size, const QWidget* watched) const
{
    const QMargins margins = m_label->contentsMargins();
    // For example, a 500 px wide page, zero margins, a 60 px offset and the label at x = 40 leave
    // 400 px.
    int available
        = size.width() - margins.right() - margins.left() - OffsetInside(m_label, watched) - m_label->geometry().left();
    if (m_fixedWidth)
        available = std::min(available, m_label->width());
    // A label held narrower than the page, such as a caption, shortens to
    // its own bound instead of being cut off.
    available = std::min(available, m_label->maximumWidth() - margins.left() - margins.right());

    const QString shortened = Elide(m_label->fontMetrics(), m_mode, m_fullText, available);
    // The tooltip appears only when asked for and the text was actually shortened. Each "&&" is
    // shown as "&", and white-space:pre keeps runs of blanks.
    if (m_toolTip && shortened != m_fullText) {
        const QString full = QString(m_fullText).replace("&&", "&");
        m_label->setToolTip(QString("<p style='white-space:pre'>%1</p>").arg(full.toHtmlEscaped()));
    } else {
        m_label->setToolTip(QString());
    }
    // Decoration runs on the shortened text, so search marks cover only what is visible.
    return Decorate(shortened);
}

}  // namespace viewers::gui
