#pragma once

#include <QtGlobal>
#include <QtPlugin>

namespace exportReport {

struct ExportParams;

// A category that exports its data as a spreadsheet table.
class IExport {
public:
    virtual ~IExport() = default;
    virtual void Export(ExportParams& params) = 0;
    // A host option for the coming exports; categories without options ignore it.
    virtual void ExportOption(qint32) { }
};

}  // namespace exportReport

Q_DECLARE_INTERFACE(exportReport::IExport, "exportReport.IExport")
