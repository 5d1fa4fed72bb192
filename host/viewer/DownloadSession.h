#pragma once

#include "contract/IParseReadout.h"
#include "host/viewer/Evidence.h"
#include "host/writers/ExaminerHeader.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace viewer {

class JournalFeed;
class ModuleHost;

// One opened download: the parse on a worker thread, the digests of its
// files taken right after, and what the journal said about it.
class DownloadSession : public QObject {
    Q_OBJECT

public:
    DownloadSession(ModuleHost& module, const JournalFeed& journal, QObject* parent = nullptr);
    // Waits for a parse under way, which uses the module and this object.
    ~DownloadSession() override;

    // Starts parsing the download of this manifest; Opened follows.
    void Open(const QString& manifestPath);
    bool IsBusy() const { return m_busy; }

    QString ManifestPath() const { return m_manifestPath; }
    QString DownloadFolder() const;
    // The journal's errors and warnings of the last open, oldest first.
    QStringList JournalProblems() const { return m_journalProblems; }
    // What the viewer saw of the files when the download gave no profile,
    // and what the reader that failed says about it.
    QStringList NoProfileReason() const;
    // The download's files that exist but could not be read, and a profile
    // whose avatar file is not there.
    QStringList FileProblems() const;
    // What every report starts with, stamped with the current time.
    writers::ExaminerHeader Header() const;

signals:
    void Opened(bool hasProfile);

private:
    ModuleHost& m_module;
    const JournalFeed& m_journal;
    QString m_manifestPath;
    std::vector<EvidenceFile> m_evidence;
    QStringList m_journalProblems;
    QString m_parseFailure;
    std::optional<core::ParseReadout> m_readout;
    bool m_busy = false;
    QFuture<void> m_parse;
};

}  // namespace viewer
