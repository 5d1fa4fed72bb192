#include "host/viewer/DownloadSession.h"

#include "common/OutputPlace.h"
#include "host/viewer/DownloadDiagnosis.h"
#include "host/viewer/JournalFeed.h"
#include "host/viewer/ModuleHost.h"
#include "host/viewer/WorkerThread.h"
#include "profile/IUserInfoPresenter.h"

#include <QDateTime>
#include <QFileInfo>

namespace viewer {
namespace {

// A reason, and the reader's own words for it on a line of their own.
QStringList WithDetail(const QString& reason, const QString& detail)
{
    return detail.isEmpty() ? QStringList { reason } : QStringList { reason, detail };
}

}  // namespace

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
    m_profileId.clear();
    m_hasAvatar = false;
    const int known = m_journal.Entries().size();
    auto evidence = std::make_shared<std::vector<EvidenceFile>>();
    auto failure = std::make_shared<QString>();
    auto profileId = std::make_shared<QString>();
    auto hasAvatar = std::make_shared<bool>(false);
    m_parse = RunOnWorker(
        [this, evidence, failure, profileId, hasAvatar] {
            *failure = m_module.Parse(m_manifestPath);
            *profileId = m_module.Presenter()->GetUserInfo().id;
            *hasAvatar = !m_module.Presenter()->GetUserInfo().avatar.empty();
            *evidence = CollectEvidence(m_manifestPath, *profileId);
        },
        this,
        [this, evidence, failure, profileId, hasAvatar, known] {
            m_evidence = *evidence;
            m_parseFailure = *failure;
            m_profileId = *profileId;
            m_hasAvatar = *hasAvatar;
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
    if (m_evidence.size() < 2)
        return {};
    const EvidenceFile& manifest = m_evidence[0];
    const EvidenceFile& profile = m_evidence[1];
    if (manifest.path.isEmpty()) {
        // Bytes that are not UTF-8 do not survive the way into a text.
        const bool mangled = m_manifestPath.contains(QChar::ReplacementCharacter);
        return WithDetail(QStringLiteral("%1: no such manifest file").arg(m_manifestPath),
            mangled ? QStringLiteral("the path holds bytes that are not UTF-8, which the viewer cannot pass on")
                    : QString());
    }
    if (manifest.sha256.isEmpty())
        return { QStringLiteral("%1: the manifest cannot be read").arg(m_manifestPath) };
    if (profile.path.isEmpty()) {
        return WithDetail(QStringLiteral("%1: the manifest lists no usable User Info entry").arg(m_manifestPath),
            ManifestProblem(m_manifestPath));
    }
    if (!m_parseFailure.isEmpty())
        return { QStringLiteral("%1: parsing stopped: %2").arg(profile.path, m_parseFailure) };
    return WithDetail(
        QStringLiteral("%1: no readable profile in this document").arg(profile.path), ProfileProblem(profile.path));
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
    if (!avatarRefusal.isEmpty())
        problems << QStringLiteral("the avatar file is not read: %1").arg(avatarRefusal);
    else if (!m_profileId.isEmpty() && !m_hasAvatar && !avatarFound)
        problems << QStringLiteral("no avatar file in the Avatar folder for the profile's Id %1").arg(m_profileId);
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
