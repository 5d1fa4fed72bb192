#pragma once

#include <QWidgetAction>

namespace pluginGui {

// An item of the export menu, drawn by an ExportMenuItemWidget.
class ExportMenuAction : public QWidgetAction {
    Q_OBJECT

public:
    ExportMenuAction(const QString& text, QWidget* menu);
};

}  // namespace pluginGui
