/*
 * Draws a menu item's label over a grey fill while the mouse is over it. Enter and leave set the
 * hover flag and repaint at once, showing the item clears the flag, and painting also checks
 * underMouse.
 */
#include "ui/ExportMenuItemWidget.h"

#include "ui/StyleRegistry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

namespace pluginGui {

ExportMenuItemWidget::ExportMenuItemWidget(const QString& text, QWidget* parent)
    : QWidget(parent)
    , m_label(new QLabel(text, this))
{
    m_label->setContentsMargins(12, 0, 12, 0);
    StyleRegistry::Instance().ApplyStyle(StyleRegistry::WidgetGroup, StyleRegistry::export_button, m_label);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label);
    setLayoutDirection(Qt::LeftToRight);
    setMouseTracking(true);
}

void ExportMenuItemWidget::enterEvent(QEvent* event)
{
    m_hovered = true;
    QWidget::enterEvent(event);
    repaint();
}

void ExportMenuItemWidget::leaveEvent(QEvent* event)
{
    m_hovered = false;
    QWidget::leaveEvent(event);
    repaint();
}

void ExportMenuItemWidget::showEvent(QShowEvent* event)
{
    m_hovered = false;
    QWidget::showEvent(event);
}

void ExportMenuItemWidget::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends this painter before the base class paints, so the two never draw at
        // the same time.
        QPainter painter(this);
        // Requiring underMouse as well as the flag keeps a stale flag from leaving the grey fill
        // after the pointer has gone; otherwise the fill is fully transparent.
        painter.fillRect(event->rect(), m_hovered && underMouse() ? QColor(176, 176, 176, 255) : QColor(0, 0, 0, 0));
    }
    QWidget::paintEvent(event);
}

}  // namespace pluginGui
