#include "host/viewer/Evidence.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace viewer {

QString Sha256OfRegularFile(const QString& path)
{
    // Only a regular file is read: a FIFO would keep the reader waiting.
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

namespace {

EvidenceFile Describe(const QString& role, const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return { role, QString(), QString(), QString() };
    return { role, path, Sha256OfRegularFile(path), QString() };
}

}  // namespace

std::vector<EvidenceFile> CollectEvidence(const QString& manifestPath, const std::optional<core::ParseReadout>& readout)
{
    std::vector<EvidenceFile> files { Describe(
        QStringLiteral("Manifest"), QFileInfo(manifestPath).absoluteFilePath()) };
    if (!readout)
        return files;
    files.push_back(Describe(QStringLiteral("Profile document"), readout->profile.path));
    EvidenceFile avatar = Describe(QStringLiteral("Avatar file"), readout->avatar.path);
    avatar.refusal = readout->avatar.refusal;
    files.push_back(avatar);
    return files;
}

}  // namespace viewer
