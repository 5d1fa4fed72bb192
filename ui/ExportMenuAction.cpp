/*
 * Gives each menu item a widget with the same text, parented to the menu.
 */
#include "ui/ExportMenuAction.h"

#include "ui/ExportMenuItemWidget.h"

namespace pluginGui {

ExportMenuAction::ExportMenuAction(const QString& text, QWidget* menu)
    : QWidgetAction(menu)
{
    setText(text);
    setDefaultWidget(new ExportMenuItemWidget(text, menu));
}

}  // namespace pluginGui
