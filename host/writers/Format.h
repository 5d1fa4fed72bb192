#pragma once

#include <QString>

#include <optional>

namespace writers {

// The file formats the host exports to.
// SourcesTsv and UnshownTsv are TSV files of one table of the examination:
// where the page's rows come from, and the profile document's elements that
// no row shows.
enum class Format { Xlsx, Tsv, Html, Pdf, CaseBundle, SourcesTsv, UnshownTsv };

// The format named by the extension of path, case-insensitive: ".xlsx",
// ".sources.tsv", ".unshown.tsv", any other ".tsv", ".html" or ".htm", ".pdf",
// ".jsonld" (a CASE/UCO bundle). None for any other name.
std::optional<Format> FormatOfPath(const QString& path);

// Whether the format holds the module's tables (a spreadsheet export) rather
// than a report or a table of the examination.
bool IsTableFormat(Format format);

}  // namespace writers
