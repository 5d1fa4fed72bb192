#include "host/viewer/CaseDownloads.h"

#include "common/OutputPlace.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace viewer {
namespace {

// With "~" and 64 hexadecimal digits, the 255 bytes a file name may have.
constexpr int kMaxNameLength = 190;

const QString kManifestFolder = QStringLiteral("Manifest");
const QString kManifestFile = QStringLiteral("Manifest.xml");

bool IsSafeByte(char byte)
{
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '-';
}

void Search(const QString& root, const QString& folder, CaseDownloads& found)
{
    const QFileInfo folderInfo(folder);
    if (!folderInfo.isReadable() || !folderInfo.isExecutable()) {
        found.unsearched << folder;
        return;
    }
    const QFileInfoList entries
        = QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        const bool isManifest = entry.fileName() == kManifestFile && folderInfo.fileName() == kManifestFolder;
        if (entry.isSymLink()) {
            if (isManifest && cmn::utils::IsInsideFolder(entry.absoluteFilePath(), root))
                found.downloads.push_back({ entry.absoluteFilePath(), QString() });
            continue;
        }
        if (isManifest)
            found.downloads.push_back({ entry.absoluteFilePath(), QString() });
        if (entry.isDir())
            Search(root, entry.absoluteFilePath(), found);
    }
}

}  // namespace

CaseDownloads FindDownloads(const QString& root)
{
    CaseDownloads found;
    const QDir rootFolder(root);
    Search(rootFolder.absolutePath(), rootFolder.absolutePath(), found);
    std::sort(found.downloads.begin(), found.downloads.end(),
        [](const CaseDownload& a, const CaseDownload& b) { return a.manifest < b.manifest; });
    // Paths that are not UTF-8 read back alike; such names are told apart by a count.
    QSet<QString> names;
    for (CaseDownload& download : found.downloads) {
        const QString relative = rootFolder.relativeFilePath(cmn::utils::DownloadFolderOf(download.manifest));
        const QString name = OutputFolderName(relative == QLatin1String(".") ? QString() : relative);
        download.outputName = name;
        for (int count = 2; names.contains(download.outputName); ++count)
            download.outputName = QStringLiteral("%1~%2").arg(name).arg(count);
        names.insert(download.outputName);
    }
    return found;
}

QString OutputFolderName(const QString& relativeFolder)
{
    if (relativeFolder.isEmpty())
        return QStringLiteral("+");
    QString name;
    for (const char byte : relativeFolder.toUtf8()) {
        if (IsSafeByte(byte))
            name += QLatin1Char(byte);
        else if (byte == '/')
            name += QLatin1Char('+');
        else
            name += QStringLiteral("_%1").arg(static_cast<unsigned char>(byte), 2, 16, QLatin1Char('0')).toUpper();
    }
    if (name.size() <= kMaxNameLength)
        return name;
    const QByteArray digest = QCryptographicHash::hash(name.toLatin1(), QCryptographicHash::Sha256).toHex();
    return name.left(kMaxNameLength) + QLatin1Char('~') + QString::fromLatin1(digest);
}

}  // namespace viewer
