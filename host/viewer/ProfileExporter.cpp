#include "host/viewer/ProfileExporter.h"

#include "common/OutputPlace.h"
#include "contract/ExportParams.h"
#include "contract/IExport.h"
#include "contract/IReport.h"
#include "contract/ReportParams.h"
#include "host/viewer/DownloadSession.h"
#include "host/viewer/ModuleHost.h"
#include "host/writers/Format.h"
#include "host/writers/HtmlReport.h"
#include "host/writers/PdfReport.h"
#include "host/writers/ReportDocument.h"
#include "host/writers/TableFile.h"

namespace viewer {

ProfileExporter::ProfileExporter(ModuleHost& module, const DownloadSession& session)
    : m_module(module)
    , m_session(session)
{
}

QString ProfileExporter::CheckTarget(const QString& path, const QString& downloadFolder)
{
    if (!writers::FormatOfPath(path))
        return QStringLiteral("%1: unknown format; use .xlsx, .tsv, .html or .pdf").arg(path);
    return cmn::utils::CheckOutsideDownload(path, downloadFolder);
}

void ProfileExporter::ExportTo(const QString& path, exportReport::IExportProgress* progress) const
{
    const writers::Format format = *writers::FormatOfPath(path);
    if (writers::IsTableFormat(format)) {
        const std::unique_ptr<writers::TableFile> file = writers::CreateTableFile(format, path);
        exportReport::ExportParams params;
        params.progress = progress;
        params.tableFactory = file.get();
        m_module.Exporter()->Export(params);
        file->Save();
        return;
    }
    writers::ReportDocument document;
    exportReport::ReportParams params;
    params.progress = progress;
    params.reportWriter = &document;
    m_module.Reporter()->SaveReport(params);
    if (format == writers::Format::Pdf)
        writers::SavePdfReport(document, m_session.Header(), path);
    else
        writers::SaveHtmlReport(document, m_session.Header(), path);
}

}  // namespace viewer
