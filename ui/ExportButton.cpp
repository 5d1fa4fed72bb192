/*
 * Forwards the save menu's action-type signal as the button's own. A left press either pops the
 * menu up above the button or emits the in-progress signal instead, while the backup-download flag
 * set through the slot is on.
 */
#include "ui/ExportButton.h"

#include "ui/ExportSaveMenu.h"
#include "ui/StyleRegistry.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

namespace pluginGui {

ExportButton::ExportButton(QWidget* parent)
    : QToolButton(parent)
    , m_saveMenu(new ExportSaveMenu(this))
{
    setMenu(m_saveMenu);
    setFixedSize(80, 24);
    setArrowType(Qt::NoArrow);
    setContentsMargins(6, 0, 0, 7);
    StyleRegistry::Instance().ApplyStyle(StyleRegistry::ToolButtonGroup, StyleRegistry::export_button, this);
    connect(m_saveMenu, &ExportSaveMenu::ActionTypeTriggered, this, &ExportButton::ActionTypeTriggered);
}

void ExportButton::OnBackupDownloadingStateChanged(bool backupDownloading)
{
    m_backupDownloading = backupDownloading;
}

void ExportButton::paintEvent(QPaintEvent* event)
{
    QToolButton::paintEvent(event);
    QPainter painter(this);
    const QRect area = rect();
    // The caption is drawn over the base button, starting at the left margin, with its baseline
    // the bottom margin up from the bottom edge.
    painter.drawText(QPoint(area.left() + contentsMargins().left(), area.bottom() - contentsMargins().bottom()),
        QCoreApplication::translate("cmn", "Export..."));
}

// The tool button's own press handling stays out: it would open the menu below
// the button.
void ExportButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_backupDownloading) {
        emit DownloadInProgressExportTry();
        return;
    }
    m_saveMenu->PopupAbove(this);
}

}  // namespace pluginGui
