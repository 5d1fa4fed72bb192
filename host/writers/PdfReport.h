#pragma once

#include <QString>

namespace writers {

class ReportDocument;
struct ExaminerHeader;

// Saves the report as a PDF file on A4 pages: the page RenderReportHtml makes,
// laid out by QTextDocument with the pictures it can read. Needs a
// QGuiApplication. Throws WriteError as SaveHtmlReport does.
void SavePdfReport(const ReportDocument& report, const ExaminerHeader& header, const QString& path);

}  // namespace writers
