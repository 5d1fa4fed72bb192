#pragma once

#include <QtPlugin>

namespace exportReport {

struct ReportParams;

// A category that writes its section of the host's report.
class IReport {
public:
    virtual ~IReport() = default;
    virtual void SaveReport(ReportParams& params) = 0;
};

}  // namespace exportReport

Q_DECLARE_INTERFACE(exportReport::IReport, "exportReport.IReport")
