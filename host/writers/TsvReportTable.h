#pragma once

#include <QString>

namespace writers {

struct ReportTable;

// Writes one table of the examination as a UTF-8 TSV file at path: a line of
// the column names, then one line per row, each cell escaped as the profile's
// TSV escapes it (EscapeTsvCell). Throws WriteError when the file cannot be
// written; then the path is left as it was.
void SaveTsvReportTable(const ReportTable& table, const QString& path);

}  // namespace writers
