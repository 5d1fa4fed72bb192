#pragma once

#include "common/takeout/TakeoutExport.h"
#include "common/takeout/TakeoutProfile.h"
#include "contract/IParseReadout.h"
#include "host/ledger/DigestKind.h"
#include "host/viewer/Evidence.h"
#include "host/viewer/ReportHeader.h"
#include "host/viewer/Verification.h"
#include "host/viewer/ViewerInput.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace ledger {
class LedgerBuilder;
}

namespace viewer {

class JournalFeed;
class ModuleHost;

// One opened download or Takeout export: the parse on a worker thread (for a
// Takeout, after the profile is found and read there), then, when it gave a
// profile, the ledger of the download's files and their comparison with the
// manifest, and what the journal said about it.
class DownloadSession : public QObject {
    Q_OBJECT

public:
    // kinds: the digests the ledger takes of every file.
    DownloadSession(
        ModuleHost& module, const JournalFeed& journal, ledger::DigestKinds kinds, QObject* parent = nullptr);
    // Waits for a parse under way, which uses the module and this object.
    ~DownloadSession() override;

    // Starts opening the input; Opened follows.
    void Open(const ViewerInput& input);
    bool IsBusy() const { return m_busy; }
    // From any thread: the ledger under way stops soon and stays incomplete.
    void CancelLedger();

    // What the last open was given.
    const ViewerInput& Input() const { return m_input; }
    // The download's manifest, absolute; empty for a Takeout export.
    QString ManifestPath() const { return m_manifestPath; }
    // The folder that nothing is written into (ViewerInput::EvidenceFolder).
    QString DownloadFolder() const;
    // The Takeout export of the last open; none for a download.
    const std::optional<cmn::takeout::TakeoutExport>& Takeout() const { return m_input.takeout; }
    // The profile the last open found and read in the Takeout export; none
    // for a download and when the export holds no readable one.
    const std::optional<cmn::takeout::TakeoutProfile>& TakeoutProfileRead() const { return m_takeoutProfile; }
    // The journal's errors and warnings of the last open, oldest first.
    QStringList JournalProblems() const { return m_journalProblems; }
    // What the viewer saw of the files when the download gave no profile,
    // and what the reader that failed says about it.
    QStringList NoProfileReason() const;
    // The download's files that exist but could not be read, and a profile
    // whose avatar file is not there.
    QStringList FileProblems() const;
    // What the last open learnt, for the reports.
    const Examination& Examined() const { return m_examination; }
    // Takes the ledger again, with the same digests, and compares it with the
    // one of the open; keeps this thread's events flowing meanwhile.
    Verification Verify();

signals:
    void Opened(bool hasProfile);
    // A ledger's progress, in MiB; sent from worker threads.
    void LedgerProgress(qint64 doneMiB, qint64 totalMiB);

private:
    ledger::Ledger TakeLedger();

    ModuleHost& m_module;
    const JournalFeed& m_journal;
    const ledger::DigestKinds m_kinds;
    ViewerInput m_input;
    QString m_manifestPath;
    std::optional<cmn::takeout::TakeoutProfile> m_takeoutProfile;
    // Why the Takeout's profile was not found or read; empty otherwise.
    QString m_takeoutFailure;
    Examination m_examination;
    QStringList m_journalProblems;
    QString m_parseFailure;
    std::optional<core::ParseReadout> m_readout;
    bool m_busy = false;
    QFuture<void> m_parse;
    // The ledger under way, for CancelLedger.
    std::mutex m_builderMutex;
    std::shared_ptr<ledger::LedgerBuilder> m_builder;
    std::atomic<qint64> m_shownMiB { -1 };
};

}  // namespace viewer
