/*
 * Opens a download or Takeout export off the GUI thread. Open resets the session and hands a
 * worker the parse, the evidence, the ledger and the manifest reconciliation. The worker writes
 * into shared result objects rather than members. A second lambda, given this as context, moves
 * those results into the members and then emits Opened. TakeLedger serves both the open and
 * Verify; it publishes its LedgerBuilder under m_builderMutex so that CancelLedger can stop it
 * from any thread, and it throttles progress signals to whole MiB.
 */
#include "host/viewer/DownloadSession.h"

#include "host/ledger/LedgerBuilder.h"
#include "host/ledger/Reconciliation.h"
#include "host/viewer/DownloadDiagnosis.h"
#include "host/viewer/JournalFeed.h"
#include "host/viewer/ModuleHost.h"
#include "host/viewer/TakeoutEvidence.h"
#include "host/viewer/WorkerThread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>

#include <utility>

namespace viewer {
namespace {

constexpr int kMiBShift = 20;
constexpr qint64 kHalfMiB = 1 << (kMiBShift - 1);

qint64 RoundedMiB(qint64 bytes)
{
    // Rounds to the nearest MiB by adding half a MiB before the shift: 1572864 bytes gives
    // (1572864 + 524288) >> 20 = 2, and 524287 bytes gives 0.
    return (bytes + kHalfMiB) >> kMiBShift;
}

// The files below the download that the manifest need not name: the manifest
// itself, and the avatar folder beside the profile document (the one the
// avatar was read from, when it was).
QStringList ExpectedFiles(const QString& downloadFolder, const QString& manifestPath, const core::ParseReadout& readout)
{
    const QDir folder(downloadFolder);
    // Paths are made relative to the download folder, and the avatar folder's entry ends in a
    // slash.
    QStringList expected { folder.relativeFilePath(manifestPath) };
    QString avatars;
    // The folder the avatar was read from comes first, then the Avatar folder beside the profile
    // document; with neither, only the manifest is listed.
    if (!readout.avatar.path.isEmpty())
        avatars = QFileInfo(readout.avatar.path).path();
    else if (!readout.profile.path.isEmpty())
        avatars = QFileInfo(readout.profile.path).dir().filePath(QStringLiteral("Avatar"));
    if (!avatars.isEmpty())
        expected << folder.relativeFilePath(avatars) + QLatin1Char('/');
    return expected;
}

// The path the module parses for the input: the manifest, or the profile
// path of a Takeout export's profile, which is found and read into profile
// here. Empty, with failure, when the export holds no readable profile: the
// module then holds none either.
QString ModulePath(const ViewerInput& input, std::optional<cmn::takeout::TakeoutProfile>& profile, QString& failure)
{
    // A download is parsed by its manifest's absolute path.
    if (!input.takeout)
        return QFileInfo(input.Manifest()).absoluteFilePath();
    try {
        // Any std::exception from finding the profile or its path becomes failure, and the module
        // is then given an empty path.
        profile = cmn::takeout::FindProfile(*input.takeout);
        // decodeName turns the filesystem path's local encoding into a QString.
        return QFile::decodeName(
            QByteArray::fromStdString(cmn::takeout::ProfilePath(*input.takeout, *profile).string()));
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
        return {};
    }
}

}  // namespace

DownloadSession::DownloadSession(
    ModuleHost& module, const JournalFeed& journal, ledger::DigestKinds kinds, QObject* parent)
    : QObject(parent)
    , m_module(module)
    , m_journal(journal)
    , m_kinds(std::move(kinds))
{
}

DownloadSession::~DownloadSession()
{
    // The worker uses the module and this object, so the destructor waits for it before members go
    // away.
    m_parse.waitForFinished();
}

void DownloadSession::Open(const ViewerInput& input)
{
    // m_busy stays true until the completion lambda runs, and MainWindow::Open ignores requests
    // while it is set.
    m_busy = true;
    m_input = input;
    m_manifestPath = input.takeout ? QString() : QFileInfo(input.Manifest()).absoluteFilePath();
    m_examination = {};
    m_journalProblems.clear();
    m_parseFailure.clear();
    m_readout.reset();
    m_takeoutProfile.reset();
    m_takeoutFailure.clear();
    // Entries are counted before the parse, so that afterwards only the entries this open added
    // are examined.
    const int known = m_journal.Entries().size();
    // The worker fills these shared objects, and only the completion lambda copies them into
    // members, so the results' members are never written from the worker thread.
    auto failure = std::make_shared<QString>();
    auto readout = std::make_shared<std::optional<core::ParseReadout>>();
    auto examination = std::make_shared<Examination>();
    auto takeoutProfile = std::make_shared<std::optional<cmn::takeout::TakeoutProfile>>();
    auto takeoutFailure = std::make_shared<QString>();
    m_parse = RunOnWorker(
        [this, failure, readout, examination, takeoutProfile, takeoutFailure] {
            *failure = m_module.Parse(ModulePath(m_input, *takeoutProfile, *takeoutFailure));
            *readout = m_module.Readout();
            // A parse without a record leaves a default-constructed profile.
            examination->profile = m_module.Record().value_or(core::ProfileRecord {});
            examination->sources = m_module.Sources();
            examination->downloadFolder = DownloadFolder();
            examination->takeout = m_input.takeout;
            // Evidence comes from the manifest and readout for a download, or from the export for
            // a Takeout whose profile was found; otherwise it stays empty.
            if (!m_input.takeout)
                examination->evidence = CollectEvidence(m_manifestPath, *readout);
            else if (*takeoutProfile)
                examination->evidence = CollectTakeoutEvidence(*m_input.takeout, **takeoutProfile);
            // Without a profile there is no report, and a manifest path that
            // is not a download's would have the ledger walk a foreign folder.
            if (!m_module.HasProfile())
                return;
            // This reads every file of the download; it is the long step that LedgerProgress
            // reports and CancelLedger can stop.
            examination->opened = TakeLedger();
            if (m_input.takeout) {
                // A Takeout export gets the list of members read and no manifest reconciliation.
                if (*takeoutProfile)
                    examination->members = MembersRead(**takeoutProfile);
                return;
            }
            // A missing readout reconciles against no manifest entries.
            const core::ParseReadout given = readout->value_or(core::ParseReadout {});
            examination->reconciliation = ledger::Reconcile(given.manifestEntries, examination->opened,
                ExpectedFiles(examination->downloadFolder, m_manifestPath, given));
        },
        this,
        [this, failure, readout, examination, takeoutProfile, takeoutFailure, known] {
            // This runs once the worker is done, and only from here on do the members change.
            m_examination = std::move(*examination);
            m_takeoutProfile = std::move(*takeoutProfile);
            m_takeoutFailure = *takeoutFailure;
            m_examination.title = QStringLiteral("%1 report").arg(m_module.CategoryName());
            m_examination.moduleVersion = m_module.ModuleVersion();
            m_parseFailure = *failure;
            m_readout = *readout;
            const QVector<JournalEntry> entries = m_journal.Entries();
            // Only entries added since this open began, and only those not at Info level, are kept
            // as problems.
            for (int i = known; i < entries.size(); ++i) {
                if (entries[i].level != JournalLevel::Info)
                    m_journalProblems << entries[i].text;
            }
            m_busy = false;
            // Emitted after m_busy is cleared, so a slot may start another open.
            emit Opened(m_module.HasProfile());
        });
}

ledger::Ledger DownloadSession::TakeLedger()
{
    // The builder is shared with m_builder so that CancelLedger can reach it while Take runs.
    auto builder = std::make_shared<ledger::LedgerBuilder>(m_kinds);
    // Resetting the throttle makes the first progress call of every ledger send a signal.
    m_shownMiB = -1;
    builder->SetProgress([this](qint64 done, qint64 total) {
        // One signal per MiB read, at most, and one at the end; the builder
        // reports one call at a time.
        const qint64 doneMiB = RoundedMiB(done);
        // For example, calls at 3.2 MiB and then 3.4 MiB both round to 3, so only the first sends
        // a signal; the call with done equal to total is always sent.
        if (doneMiB == m_shownMiB && done != total)
            return;
        m_shownMiB = doneMiB;
        emit LedgerProgress(doneMiB, RoundedMiB(total));
    });
    {
        const std::lock_guard<std::mutex> lock(m_builderMutex);
        // Published under the lock, so CancelLedger sees either no builder or this one.
        m_builder = builder;
    }
    // An export in archives vouches for its parts alone, not for what lies beside them.
    const bool archived = m_input.takeout && m_input.takeout->folder.empty();
    ledger::Ledger taken
        = archived ? builder->TakeFiles(ArchiveParts(*m_input.takeout)) : builder->Take(DownloadFolder());
    // Cleared under the lock so that a later CancelLedger finds no builder.
    const std::lock_guard<std::mutex> lock(m_builderMutex);
    m_builder.reset();
    return taken;
}

void DownloadSession::CancelLedger()
{
    const std::lock_guard<std::mutex> lock(m_builderMutex);
    // With no ledger under way the call does nothing.
    if (m_builder)
        m_builder->Cancel();
}

Verification DownloadSession::Verify()
{
    // An incomplete opened ledger returns at once, without reading the files again.
    if (!m_examination.opened.complete)
        return OpenedLedgerIncomplete();
    ledger::Ledger now;
    // RunOnWorkerAndWait returns only once the second ledger is taken, and this ledger goes
    // through the same progress throttle.
    RunOnWorkerAndWait([this, &now] { now = TakeLedger(); });
    return viewer::Verify(m_examination.opened, now);
}

QStringList DownloadSession::NoProfileReason() const
{
    // A Takeout's diagnosis starts from why its profile was not found instead of from the
    // manifest.
    if (m_input.takeout)
        return TakeoutNoProfileReason(m_takeoutFailure, m_readout, m_parseFailure);
    return viewer::NoProfileReason(m_manifestPath, m_examination.evidence, m_readout, m_parseFailure);
}

QStringList DownloadSession::FileProblems() const
{
    QStringList problems;
    const std::vector<EvidenceFile>& evidence = m_examination.evidence;
    for (const EvidenceFile& file : evidence) {
        // Files absent from the download have an empty path and are skipped here; only files that
        // are present but unreadable are listed.
        if (!file.path.isEmpty() && !file.readable)
            problems << QStringLiteral("%1: the %2 cannot be read").arg(file.path, file.role.toLower());
    }
    // Index 2 is taken as the avatar entry, the place CollectEvidence gives it; a shorter list
    // gives no avatar message.
    const bool avatarFound = evidence.size() > 2 && !evidence[2].path.isEmpty();
    const QString avatarRefusal = evidence.size() > 2 ? evidence[2].refusal : QString();
    // A refusal takes precedence. The missing-avatar message needs a readout with a profile Id
    // whose avatar was neither read nor found.
    if (!avatarRefusal.isEmpty()) {
        problems << QStringLiteral("the avatar file is not read: %1").arg(avatarRefusal);
    } else if (m_readout && !m_readout->profileId.isEmpty() && !m_readout->avatarRead && !avatarFound) {
        problems
            << QStringLiteral("no avatar file in the Avatar folder for the profile's Id %1").arg(m_readout->profileId);
    }
    return problems;
}

QString DownloadSession::DownloadFolder() const
{
    return m_input.EvidenceFolder();
}

}  // namespace viewer
