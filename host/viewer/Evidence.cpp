/*
 * Describes the files a report vouches for by role, path and whether each opens for reading,
 * reading none of their contents. CollectEvidence lists them in report order: the manifest, then,
 * when a readout exists, the profile document and the avatar file, with the avatar's refusal
 * copied from the readout.
 */
#include "host/viewer/Evidence.h"

#include <QFile>
#include <QFileInfo>

namespace viewer {
namespace {

// Only a regular file is opened: a FIFO would keep the opener waiting.
bool OpensForReading(const QString& path)
{
    // isFile is false for directories and FIFOs, and neither is opened.
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

}  // namespace

EvidenceFile DescribeEvidence(const QString& role, const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return { role, QString(), false, QString() };
    return { role, path, OpensForReading(path), QString() };
}

std::vector<EvidenceFile> CollectEvidence(const QString& manifestPath, const std::optional<core::ParseReadout>& readout)
{
    std::vector<EvidenceFile> files { DescribeEvidence(
        QStringLiteral("Manifest"), QFileInfo(manifestPath).absoluteFilePath()) };
    // Without a readout only the manifest is listed.
    if (!readout)
        return files;
    files.push_back(DescribeEvidence(QStringLiteral("Profile document"), readout->profile.path));
    EvidenceFile avatar = DescribeEvidence(QStringLiteral("Avatar file"), readout->avatar.path);
    avatar.refusal = readout->avatar.refusal;
    files.push_back(avatar);
    return files;
}

}  // namespace viewer
