#pragma once

#include <QtPlugin>

namespace pluginGui {

class ExportButton;

// A view that carries an export button; the host connects to the button.
class IExportButtonWidget {
public:
    virtual ~IExportButtonWidget() = default;
    virtual ExportButton* GetExportButton() = 0;
};

}  // namespace pluginGui

Q_DECLARE_INTERFACE(pluginGui::IExportButtonWidget, "orb.pluginGui.IExportButtonWidget")
