#pragma once

#include <QString>
#include <QUrl>

#include <cstddef>
#include <vector>

namespace writers {

class ReportDocument;
struct ExaminerHeader;

// How the rendered page refers to its pictures.
enum class ImageMode {
    // As data: URIs, for a self-contained HTML file. A picture of no known
    // type (ImageMimeType) is shown as "[image N bytes EXT]".
    DataUri,
    // By ReportImageName, for a QTextDocument that holds the pictures as
    // resources. A picture Qt cannot read is shown as "[image N bytes EXT]".
    Resource,
};

// The resource name of the picture of an item, by section and item index.
QUrl ReportImageName(std::size_t section, std::size_t item);

// The report as one HTML5 page: the header's title; its alerts, each line
// in bold in a red box; its case lines under "Case details" (none when there
// are none); its lines under "Examination details"; every section that holds
// items as a table of key and value; then each of its tables under its
// title, with a header row of its columns. All text is escaped, a character
// HTML forbids in text (a control character other than white space, a
// noncharacter) shown as "U+XXXX" marked as an escape; only web links
// (IsWebLink) become links, their text followed by " <address>" when it is
// not the address itself; line breaks in values are kept. The page loads
// nothing from outside itself, which its Content-Security-Policy, first in
// its head, also forbids; a link opens without a referrer or an opener.
QString RenderReportHtml(const ReportDocument& report, const ExaminerHeader& header, ImageMode mode);

// The same page cut into parts for a paged layout, each a page of its own
// with at most rowsPerPart rows (0: one part, as RenderReportHtml); an alert
// line and a row of a table count as one row each, and a table's header row
// starts each of its parts. A value of a key (a field, a case or examination
// line) longer than 1,000 characters or 20 line breaks goes on in rows of the
// same key marked "(continued)"; nothing is cut off.
std::vector<QString> RenderReportHtmlParts(
    const ReportDocument& report, const ExaminerHeader& header, ImageMode mode, int rowsPerPart);

}  // namespace writers
