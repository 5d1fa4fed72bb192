#include "ui/ElideWidget.h"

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
    for (const QWidget* widget = label->parentWidget(); widget && widget != watched; widget = widget->parentWidget()) {
        offset += widget->geometry().left();
        if (const QLayout* layout = widget->layout())
            offset += layout->contentsMargins().right();
    }
    return offset;
}

// The visible text as shortened: the codes in front of the first character
// where the shortened text departs from the whole one.
cmn::utils::VisibleText Shortened(const cmn::utils::VisibleText& visible, const QString& shortened)
{
    const int common = std::min(visible.text.size(), shortened.size());
    int same = 0;
    while (same < common && visible.text.at(same) == shortened.at(same))
        ++same;
    cmn::utils::VisibleText result { shortened, {}, visible.rightToLeft };
    for (const cmn::utils::TextRange& code : visible.codes) {
        if (code.start + code.length <= same)
            result.codes.push_back(code);
    }
    return result;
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
    m_visible = cmn::utils::MakeVisible(text);
    m_toolTip = toolTip;
    SetDisplayText(Decorate(m_visible));
}

void ElideWidget::SetFixedWidth(int width)
{
    m_fixedWidth = true;
    SetWidgetFixedWidth(width);
}

QString ElideWidget::Decorate(const cmn::utils::VisibleText& shown) const
{
    return shown.text;
}

QString ElideWidget::DisplayedText(const QSize& size, const QWidget* watched) const
{
    const QMargins margins = m_label->contentsMargins();
    int available
        = size.width() - margins.right() - margins.left() - OffsetInside(m_label, watched) - m_label->geometry().left();
    if (m_fixedWidth)
        available = std::min(available, m_label->width());
    // A label held narrower than the page, such as a caption, shortens to
    // its own bound instead of being cut off.
    available = std::min(available, m_label->maximumWidth() - margins.left() - margins.right());

    const QString shortened = Elide(m_label->fontMetrics(), m_mode, m_visible.text, available);
    if (m_toolTip && shortened != m_visible.text) {
        const QString full = QString(m_fullText).replace("&&", "&");
        m_label->setToolTip(
            QString("<p style='white-space:pre'>%1</p>").arg(cmn::utils::VisibleHtml(cmn::utils::MakeVisible(full))));
    } else {
        m_label->setToolTip(QString());
    }
    return Decorate(Shortened(m_visible, shortened));
}

}  // namespace viewers::gui
