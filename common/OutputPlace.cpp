/*
 * Converts QString paths to byte paths for link following and containment checks, and uses the
 * check to refuse writes inside a download's folder.
 */
#include "common/OutputPlace.h"

#include "common/FileUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace cmn::utils {

QString ResolveLinks(const QString& path)
{
    // encodeName and decodeName convert between Qt text and the file system's byte names on each
    // side of FollowLinks.
    return QFile::decodeName(QByteArray::fromStdString(FollowLinks(QFile::encodeName(path).toStdString()).native()));
}

bool IsInsideFolder(const QString& path, const QString& folder)
{
    return LiesInside(QFile::encodeName(path).toStdString(), QFile::encodeName(folder).toStdString());
}

QString DownloadFolderOf(const QString& manifestPath)
{
    QDir folder = QFileInfo(manifestPath).absoluteDir();
    // For /d/pkg/m.xml the manifest's folder is /d/pkg, so /d is returned.
    folder.cdUp();
    return folder.absolutePath();
}

QString CheckOutsideDownload(const QString& path, const QString& downloadFolder)
{
    return IsInsideFolder(path, downloadFolder)
        ? QCoreApplication::translate("cmn", "%1: refusing to write inside the download folder %2")
              .arg(path, downloadFolder)
        : QString();
}

}  // namespace cmn::utils
