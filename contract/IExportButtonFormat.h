#pragma once

#include <QString>
#include <QtPlugin>

class QWidget;

namespace exportReport {

// What the host needs to offer a category's export: the file-dialog filter and
// the view that carries the export button.
class IExportButtonFormat {
public:
    virtual ~IExportButtonFormat() = default;
    virtual QString GetFileFilter() const = 0;
    // The current category view, or null when there is none; the host casts it
    // to pluginGui::IExportButtonWidget.
    virtual QWidget* GetExportButtonWidget() const = 0;
};

}  // namespace exportReport

Q_DECLARE_INTERFACE(exportReport::IExportButtonFormat, "exportReport.IExportButtonFormat")
