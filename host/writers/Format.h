#pragma once

#include <QString>

#include <optional>

namespace writers {

// The file formats the host exports to.
enum class Format { Xlsx, Tsv, Html, Pdf, CaseBundle };

// The format named by the extension of path, case-insensitive: ".xlsx", ".tsv",
// ".html" or ".htm", ".pdf", ".jsonld" (a CASE/UCO bundle). None for any
// other name.
std::optional<Format> FormatOfPath(const QString& path);

// Whether the format holds tables (a spreadsheet export) rather than a report.
bool IsTableFormat(Format format);

}  // namespace writers
