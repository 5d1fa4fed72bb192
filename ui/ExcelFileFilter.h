#pragma once

#include <QString>

namespace exportReport {

// The file-dialog filter of spreadsheet exports, "Excel file (*.xlsx)" with
// the words translated; built on first use.
QString ExcelFileFilter();

}  // namespace exportReport
