#pragma once

#include <QString>

namespace writers {

class ReportDocument;
struct ExaminerHeader;

// Saves the report as a PDF file on A4 pages: the parts that
// RenderReportHtmlParts makes, each laid out by QTextDocument with the
// pictures it can read, one after the other, cut into pages between table
// rows (BreakIntoPages); at the foot of each page the header's footer and
// "Page N of M", M counting every part's pages. Needs a QGuiApplication. Throws
// WriteError as SaveHtmlReport does, and when a part is too long for Qt's
// text layout, rather than print it incompletely.
void SavePdfReport(const ReportDocument& report, const ExaminerHeader& header, const QString& path);

}  // namespace writers
