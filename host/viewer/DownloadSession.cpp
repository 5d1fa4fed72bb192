#include "host/viewer/DownloadSession.h"

#include "host/viewer/JournalFeed.h"
#include "host/viewer/ModuleHost.h"
#include "host/viewer/WorkerThread.h"
#include "profile/IUserInfoPresenter.h"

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
    const int known = m_journal.Entries().size();
    auto evidence = std::make_shared<std::vector<EvidenceFile>>();
    auto failure = std::make_shared<QString>();
    m_parse = RunOnWorker(
        [this, evidence, failure] {
            *failure = m_module.Parse(m_manifestPath);
            *evidence = CollectEvidence(m_manifestPath, m_module.Presenter()->GetUserInfo().id);
        },
        this,
        [this, evidence, failure, known] {
            m_evidence = *evidence;
            m_parseFailure = *failure;
            const QVector<JournalEntry> entries = m_journal.Entries();
            for (int i = known; i < entries.size(); ++i) {
                if (entries[i].level != JournalLevel::Info)
                    m_journalProblems << entries[i].text;
            }
            m_busy = false;
            emit Opened(m_module.HasProfile());
        });
}

QString DownloadSession::NoProfileReason() const
{
    if (m_evidence.size() < 2)
        return {};
    const EvidenceFile& manifest = m_evidence[0];
    const EvidenceFile& profile = m_evidence[1];
    if (manifest.path.isEmpty())
        return QStringLiteral("%1: no such manifest file").arg(m_manifestPath);
    if (manifest.sha256.isEmpty())
        return QStringLiteral("%1: the manifest cannot be read").arg(m_manifestPath);
    if (profile.path.isEmpty())
        return QStringLiteral("%1: the manifest lists no usable User Info entry").arg(m_manifestPath);
    if (!m_parseFailure.isEmpty())
        return QStringLiteral("%1: parsing stopped: %2").arg(profile.path, m_parseFailure);
    return QStringLiteral("%1: no readable profile in this document").arg(profile.path);
}

QString DownloadSession::DownloadFolder() const
{
    return DownloadFolderOf(m_manifestPath);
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
