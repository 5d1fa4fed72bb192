#pragma once

#include "contract/ExportReportActionType.h"

namespace exportReport {

class IExportProgress;
class IExportTableFactory;

// What the host hands a category for one spreadsheet export; valid for that
// call only, owned by the host.
struct ExportParams {
    // The rows the user chose in the export button's menu.
    ExportReportActionType actionType = ExportReportActionType::All;
    // May be null.
    IExportProgress* progress = nullptr;
    IExportTableFactory* tableFactory = nullptr;
};

}  // namespace exportReport
