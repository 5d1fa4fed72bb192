/*
 * Writes the examined profile in the format that the path's extension selects. ExportTo always
 * runs in the same order: the optional callback, then verification of the download, then one UTC
 * time and a header built from the session, the case details and the verification. After that it
 * branches: a CASE bundle, a sources or unshown TSV, the module's export filling a table file, or
 * the module's report saved as PDF or HTML.
 */
#include "host/viewer/ProfileExporter.h"

#include "common/OutputPlace.h"
#include "contract/ExportParams.h"
#include "contract/IExport.h"
#include "contract/IReport.h"
#include "contract/ReportParams.h"
#include "host/casebundle/CaseBundle.h"
#include "host/viewer/CaseEvidence.h"
#include "host/viewer/DownloadSession.h"
#include "host/viewer/ModuleHost.h"
#include "host/viewer/SourceTables.h"
#include "host/writers/Format.h"
#include "host/writers/HtmlReport.h"
#include "host/writers/PdfReport.h"
#include "host/writers/ReportDocument.h"
#include "host/writers/TableFile.h"
#include "host/writers/TsvReportTable.h"
#include "host/writers/WriteError.h"

#include <QDateTime>

#include <utility>

namespace viewer {

ProfileExporter::ProfileExporter(
    ModuleHost& module, DownloadSession& session, const CaseDetails& details, std::function<void()> beforeVerify)
    : m_module(module)
    , m_session(session)
    , m_details(details)
    , m_beforeVerify(std::move(beforeVerify))
{
}

QString ProfileExporter::CheckTarget(const QString& path, const QString& downloadFolder)
{
    // The format is checked first, so an unknown extension is reported even for a path inside the
    // download.
    if (!writers::FormatOfPath(path))
        return QStringLiteral("%1: unknown format; use .xlsx, .tsv, .sources.tsv, .unshown.tsv, .html, .pdf or .jsonld")
            .arg(path);
    return cmn::utils::CheckOutsideDownload(path, downloadFolder);
}

Verification ProfileExporter::ExportTo(const QString& path, exportReport::IExportProgress* progress) const
{
    // The dereference assumes the path already passed CheckTarget.
    const writers::Format format = *writers::FormatOfPath(path);
    const bool sourceTable = format == writers::Format::SourcesTsv || format == writers::Format::UnshownTsv;
    const std::optional<core::ProfileSources>& sources = m_session.Examined().sources;
    // This is thrown before the callback and verification run, so no file is reread for an output
    // that cannot be written.
    if (sourceTable && !sources)
        throw writers::WriteError(path, QStringLiteral("the module does not tell where its rows come from"));
    if (m_beforeVerify)
        m_beforeVerify();
    const Verification verification = m_session.Verify();
    // One time for the whole report: its lines, its integrity statement, its footer.
    const QDateTime reportTime = QDateTime::currentDateTimeUtc();
    const writers::ExaminerHeader header = BuildReportHeader(m_session.Examined(), m_details, verification, reportTime);
    // The bundle is built from the session and the header alone, without the module's export or
    // report.
    if (format == writers::Format::CaseBundle) {
        casebundle::SaveCaseBundle(CaseEvidenceOf(m_session.Examined(), m_details, header, reportTime), path);
        return verification;
    }
    if (sourceTable) {
        writers::SaveTsvReportTable(
            format == writers::Format::SourcesTsv ? SourcesTable(*sources) : UnshownTable(*sources), path);
        return verification;
    }
    // The module fills tables through the file acting as factory; the examination header is added
    // only after that, and then the file is saved.
    if (writers::IsTableFormat(format)) {
        const std::unique_ptr<writers::TableFile> file = writers::CreateTableFile(format, path);
        exportReport::ExportParams params;
        params.progress = progress;
        params.tableFactory = file.get();
        m_module.Exporter()->Export(params);
        file->AddExamination(header);
        file->Save();
        return verification;
    }
    // All remaining formats go through the module's report into an in-memory document, which is
    // then laid out as PDF or HTML.
    writers::ReportDocument document;
    exportReport::ReportParams params;
    params.progress = progress;
    params.reportWriter = &document;
    m_module.Reporter()->SaveReport(params);
    if (format == writers::Format::Pdf)
        writers::SavePdfReport(document, header, path);
    else
        writers::SaveHtmlReport(document, header, path);
    return verification;
}

}  // namespace viewer
