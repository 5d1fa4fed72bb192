#include "host/viewer/DownloadSession.h"

#include "common/OutputPlace.h"
#include "host/viewer/DownloadDiagnosis.h"
#include "host/viewer/JournalFeed.h"
#include "host/viewer/ModuleHost.h"
#include "host/viewer/WorkerThread.h"

#include <QDateTime>
#include <QFileInfo>

namespace viewer {

DownloadSession::DownloadSession(ModuleHost& module, const JournalFeed& journal, QObject* parent)
    : QObject(parent)
    , m_module(module)
    , m_journal(journal)
{
}

DownloadSession::~DownloadSession()
{
    m_parse.waitForFinished();
}

void DownloadSession::Open(const QString& manifestPath)
{
    m_busy = true;
    m_manifestPath = QFileInfo(manifestPath).absoluteFilePath();
    m_evidence.clear();
    m_journalProblems.clear();
    m_parseFailure.clear();
    m_readout.reset();
    const int known = m_journal.Entries().size();
    auto evidence = std::make_shared<std::vector<EvidenceFile>>();
    auto failure = std::make_shared<QString>();
    auto readout = std::make_shared<std::optional<core::ParseReadout>>();
    m_parse = RunOnWorker(
        [this, evidence, failure, readout] {
            *failure = m_module.Parse(m_manifestPath);
            *readout = m_module.Readout();
            *evidence = CollectEvidence(m_manifestPath, *readout);
        },
        this,
        [this, evidence, failure, readout, known] {
            m_evidence = *evidence;
            m_parseFailure = *failure;
            m_readout = *readout;
            const QVector<JournalEntry> entries = m_journal.Entries();
            for (int i = known; i < entries.size(); ++i) {
                if (entries[i].level != JournalLevel::Info)
                    m_journalProblems << entries[i].text;
            }
            m_busy = false;
            emit Opened(m_module.HasProfile());
        });
}

QStringList DownloadSession::NoProfileReason() const
{
    return viewer::NoProfileReason(m_manifestPath, m_evidence, m_readout, m_parseFailure);
}

QStringList DownloadSession::FileProblems() const
{
    QStringList problems;
    for (const EvidenceFile& file : m_evidence) {
        if (!file.path.isEmpty() && file.sha256.isEmpty())
            problems << QStringLiteral("%1: the %2 cannot be read").arg(file.path, file.role.toLower());
    }
    const bool avatarFound = m_evidence.size() > 2 && !m_evidence[2].path.isEmpty();
    const QString avatarRefusal = m_evidence.size() > 2 ? m_evidence[2].refusal : QString();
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
    return cmn::utils::DownloadFolderOf(m_manifestPath);
}

writers::ExaminerHeader DownloadSession::Header() const
{
    writers::ExaminerHeader header;
    header.title = QStringLiteral("%1 report").arg(m_module.CategoryName());
    for (const EvidenceFile& file : m_evidence) {
        header.lines.emplace_back(file.role, file.path.isEmpty() ? QStringLiteral("none") : file.path);
        if (!file.path.isEmpty()) {
            header.lines.emplace_back(QStringLiteral("SHA-256 of the %1").arg(file.role.toLower()),
                file.sha256.isEmpty() ? QStringLiteral("unreadable") : file.sha256);
        }
    }
    header.lines.emplace_back(QStringLiteral("Report time (UTC)"),
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss 'UTC'")));
    header.lines.emplace_back(QStringLiteral("Module version"), m_module.ModuleVersion());
    return header;
}

}  // namespace viewer
