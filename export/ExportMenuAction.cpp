/*
 * Makes a menu action whose entry in the menu is an ExportMenuItemWidget showing the same text.
 */
#include "export/ExportMenuAction.h"

#include "export/ExportMenuItemWidget.h"

namespace pluginGui {

ExportMenuAction::ExportMenuAction(const QString& text, QWidget* menu)
    : QWidgetAction(menu)
{
    setText(text);
    setDefaultWidget(new ExportMenuItemWidget(text, menu));
}

}  // namespace pluginGui
