/*
 * Joins QLabel with ElideWidget: as an event filter on the watched widget, it computes the
 * shortened text again on each resize and on a parent change, and shows it with setText.
 */
#include "ui/ElideLabel.h"

#include <QResizeEvent>

namespace viewers::gui {

ElideLabel::ElideLabel(QWidget* parent, Qt::TextElideMode mode)
    : QLabel(parent)
    , ElideWidget(this, mode)
{
    setTextFormat(Qt::PlainText);
}

bool ElideLabel::eventFilter(QObject* watched, QEvent* event)
{
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    if (event->type() == QEvent::Resize) {
        SetDisplayText(DisplayedText(static_cast<QResizeEvent*>(event)->size(), widget));
        if (HasFixedWidth())
            watched->removeEventFilter(this);
    } else if (event->type() == QEvent::ParentChange) {
        // A parent change brings no new size, so the watched widget's current size is used.
        SetDisplayText(DisplayedText(widget->size(), widget));
    }
    return false;
}

void ElideLabel::SetDisplayText(const QString& text)
{
    setText(text);
}

void ElideLabel::SetWidgetFixedWidth(int width)
{
    setFixedWidth(width);
}

}  // namespace viewers::gui
