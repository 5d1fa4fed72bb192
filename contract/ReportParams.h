#pragma once

namespace exportReport {

class IExportProgress;
class IReportWriter;

// What the host hands a category to write its report section; valid for that
// call only, owned by the host.
struct ReportParams {
    // May be null.
    IExportProgress* progress = nullptr;
    IReportWriter* reportWriter = nullptr;
};

}  // namespace exportReport
