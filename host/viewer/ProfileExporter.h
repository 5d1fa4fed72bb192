#pragma once

#include <QString>

namespace exportReport {
class IExportProgress;
}

namespace viewer {

class DownloadSession;
class ModuleHost;

// Writes the parsed profile to a file through the module's spreadsheet
// export or its report, in the format the file's extension names.
class ProfileExporter {
public:
    ProfileExporter(ModuleHost& module, const DownloadSession& session);

    // Why the file cannot be an output, or empty: an unknown extension, or a
    // place inside the download, which is never written to.
    static QString CheckTarget(const QString& path, const QString& downloadFolder);
    // Throws std::exception with a message naming the file when it cannot be written.
    void ExportTo(const QString& path, exportReport::IExportProgress* progress) const;

private:
    ModuleHost& m_module;
    const DownloadSession& m_session;
};

}  // namespace viewer
