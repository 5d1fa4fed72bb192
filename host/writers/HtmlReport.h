#pragma once

#include <QString>

namespace writers {

class ReportDocument;
struct ExaminerHeader;

// Saves the report as one self-contained UTF-8 HTML file, pictures included
// (RenderReportHtml with data: URIs). Throws WriteError when the file cannot
// be written, leaving path as it was; and, once the file is written, when the
// report recorded a failure (a picture file that could not be read shows its
// path instead).
void SaveHtmlReport(const ReportDocument& report, const ExaminerHeader& header, const QString& path);

}  // namespace writers
