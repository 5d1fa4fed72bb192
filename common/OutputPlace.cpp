#include "common/OutputPlace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <climits>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace cmn::utils {
namespace {

// As many links as Linux follows for one path.
constexpr int kMaxLinks = 40;

// The target of the link at path, or null when path is no link.
std::optional<QString> LinkTarget(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status;
    if (::lstat(name.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
        return std::nullopt;
    std::vector<char> target(PATH_MAX + 1);
    const ssize_t length = ::readlink(name.constData(), target.data(), target.size());
    if (length < 0 || static_cast<size_t>(length) >= target.size())
        return std::nullopt;
    return QFile::decodeName(QByteArray(target.data(), static_cast<int>(length)));
}

QStringList Components(const QString& path)
{
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

QString Parent(const QString& path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

QString Child(const QString& folder, const QString& name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

}  // namespace

QString ResolveLinks(const QString& path)
{
    // ".." is taken after the part before it is resolved, as the system does:
    // the parent of a linked folder is the parent of its target.
    // Not QFileInfo::absoluteFilePath(): it drops ".." by the letters.
    const QString absolute = QDir::isAbsolutePath(path) ? path : Child(QDir::currentPath(), path);
    QStringList pending = Components(absolute);
    QString resolved = QStringLiteral("/");
    int links = 0;
    while (!pending.isEmpty()) {
        const QString part = pending.takeFirst();
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            resolved = Parent(resolved);
            continue;
        }
        const QString next = Child(resolved, part);
        const std::optional<QString> target = links < kMaxLinks ? LinkTarget(next) : std::nullopt;
        if (!target) {
            resolved = next;
            continue;
        }
        ++links;
        pending = Components(*target) + pending;
        if (target->startsWith(QLatin1Char('/')))
            resolved = QStringLiteral("/");
    }
    return resolved;
}

bool IsInsideFolder(const QString& path, const QString& folder)
{
    const QString base = ResolveLinks(folder);
    const QString target = ResolveLinks(path);
    return target == base || target.startsWith(Child(base, QString()));
}

QString DownloadFolderOf(const QString& manifestPath)
{
    QDir folder = QFileInfo(manifestPath).absoluteDir();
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
