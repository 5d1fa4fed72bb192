#pragma once

#include "host/viewer/CaseDetails.h"
#include "host/viewer/Verification.h"

#include <QString>

#include <functional>

namespace exportReport {
class IExportProgress;
}

namespace viewer {

class DownloadSession;
class ModuleHost;

// Writes the parsed profile to a file through the module's spreadsheet
// export or its report, or as a CASE/UCO bundle, or the rows' sources or the
// elements not shown as TSV, in the format the file's extension names, once
// the download's files have been read again and compared with the ledger of
// the open.
class ProfileExporter {
public:
    // beforeVerify, when given, runs before each verification.
    ProfileExporter(ModuleHost& module, DownloadSession& session, const CaseDetails& details,
        std::function<void()> beforeVerify = {});

    // Why the file cannot be an output, or empty: an unknown extension, or a
    // place inside the download, which is never written to.
    static QString CheckTarget(const QString& path, const QString& downloadFolder);
    // Verifies the download, then writes the file, which states what the
    // verification found; a file is written even when the download changed.
    // Throws std::exception with a message naming the file when it cannot be
    // written, or, for the sources and the elements not shown, when the
    // module does not tell them.
    Verification ExportTo(const QString& path, exportReport::IExportProgress* progress) const;

private:
    ModuleHost& m_module;
    DownloadSession& m_session;
    CaseDetails m_details;
    std::function<void()> m_beforeVerify;
};

}  // namespace viewer
