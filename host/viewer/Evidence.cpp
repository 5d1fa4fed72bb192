#include "host/viewer/Evidence.h"

#include "catalogue/ManifestReader.h"
#include "common/FileUtils.h"
#include "profile/UserInfoParseSteps.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <exception>

namespace viewer {
namespace {

QString Sha256Of(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

// Only a regular file is read: a FIFO would keep the reader waiting.
EvidenceFile Describe(const QString& role, const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return { role, QString(), QString(), QString() };
    return { role, path, info.isFile() ? Sha256Of(path) : QString(), QString() };
}

boost::filesystem::path ToPath(const QString& path)
{
    return boost::filesystem::path(path.toStdString());
}

QString FromPath(const boost::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

// The avatar file the parse read, by the parse's own rule; when the rule
// refuses the file, none, with the reason.
EvidenceFile DescribeAvatar(const boost::filesystem::path& profile, const QString& profileId, const QString& manifest)
{
    const QString role = QStringLiteral("Avatar file");
    if (profile.empty())
        return Describe(role, QString());
    try {
        return Describe(role,
            FromPath(google::userinfo::details::AvatarPath(
                profile, profileId.toStdString(), google::utils::DownloadFolder(ToPath(manifest)))));
    } catch (const std::exception& e) {
        EvidenceFile refused = Describe(role, QString());
        refused.refusal = QString::fromUtf8(e.what());
        return refused;
    }
}

}  // namespace

std::vector<EvidenceFile> CollectEvidence(const QString& manifestPath, const QString& profileId)
{
    const QString manifest = QFileInfo(manifestPath).absoluteFilePath();
    google::CategoryInfo info;
    google::GetCategoryInfo(ToPath(manifest), google::Category::UserInfo, info);
    const boost::filesystem::path profile = info.version == -1 ? boost::filesystem::path() : info.path;
    return { Describe(QStringLiteral("Manifest"), manifest),
        Describe(QStringLiteral("Profile document"), FromPath(profile)), DescribeAvatar(profile, profileId, manifest) };
}

}  // namespace viewer
