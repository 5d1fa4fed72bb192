#pragma once

#include "contract/ExportReportActionType.h"

#include <QMenu>

namespace pluginGui {

class ExportButton;

// The export button's drop-down: a grey bubble above the button whose items
// tell which rows to export. Only "All..." is offered.
class ExportSaveMenu : public QMenu {
    Q_OBJECT

public:
    explicit ExportSaveMenu(ExportButton* parent);

    // Shows the menu modally above the button, its tip pointing at it.
    void PopupAbove(QWidget* button);
    // Where PopupAbove puts a menu of menuSize, given the button's global
    // top-left corner and width.
    static QPoint PositionAbove(const QPoint& buttonTopLeft, int buttonWidth, const QSize& menuSize);

signals:
    void ActionTriggered();
    void ActionTypeTriggered(exportReport::ExportReportActionType actionType);

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void OnActionTriggered();

private:
    void AddActionOfType(QAction* action, exportReport::ExportReportActionType type);
};

}  // namespace pluginGui
