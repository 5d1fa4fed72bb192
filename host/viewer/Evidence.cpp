#include "host/viewer/Evidence.h"

#include "catalogue/ManifestReader.h"
#include "profile/UserInfoParseSteps.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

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
        return { role, QString(), QString() };
    return { role, path, info.isFile() ? Sha256Of(path) : QString() };
}

boost::filesystem::path ToPath(const QString& path)
{
    return boost::filesystem::path(path.toStdString());
}

QString FromPath(const boost::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

}  // namespace

std::vector<EvidenceFile> CollectEvidence(const QString& manifestPath, const QString& profileId)
{
    const QString manifest = QFileInfo(manifestPath).absoluteFilePath();
    google::CategoryInfo info;
    google::GetCategoryInfo(ToPath(manifest), google::Category::UserInfo, info);
    const boost::filesystem::path profile = info.version == -1 ? boost::filesystem::path() : info.path;
    const boost::filesystem::path avatar = profile.empty()
        ? boost::filesystem::path()
        : google::userinfo::details::AvatarPath(profile, profileId.toStdString());
    return { Describe(QStringLiteral("Manifest"), manifest),
        Describe(QStringLiteral("Profile document"), FromPath(profile)),
        Describe(QStringLiteral("Avatar file"), FromPath(avatar)) };
}

}  // namespace viewer
