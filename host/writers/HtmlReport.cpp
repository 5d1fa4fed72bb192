/*
 * Renders the whole report as one page with pictures inlined and writes it atomically. It then
 * reports any failure the report recorded while it was being filled.
 */
#include "host/writers/HtmlReport.h"

#include "host/writers/AtomicFile.h"
#include "host/writers/ReportDocument.h"
#include "host/writers/ReportHtml.h"

#include <QIODevice>

namespace writers {

void SaveHtmlReport(const ReportDocument& report, const ExaminerHeader& header, const QString& path)
{
    const QByteArray html = RenderReportHtml(report, header, ImageMode::DataUri).toUtf8();
    WriteFileAtomically(path, [&](QIODevice& file) { file.write(html); });
    report.Failure().ThrowIfFailed(path);
}

}  // namespace writers
