#include "host/viewer/RecentDownloads.h"

#include <QSettings>

namespace viewer {
namespace {

constexpr int kKept = 8;
const QString kKey = QStringLiteral("RecentDownloads");

}  // namespace

RecentDownloads::RecentDownloads(QWidget* parent)
    : QMenu(tr("Open &Recent"), parent)
{
    Rebuild(QSettings().value(kKey).toStringList());
}

void RecentDownloads::Add(const QString& manifestPath)
{
    QSettings settings;
    QStringList paths = settings.value(kKey).toStringList();
    paths.removeAll(manifestPath);
    paths.prepend(manifestPath);
    paths = paths.mid(0, kKept);
    settings.setValue(kKey, paths);
    Rebuild(paths);
}

void RecentDownloads::Rebuild(const QStringList& paths)
{
    clear();
    for (const QString& path : paths)
        addAction(path, this, [this, path] { emit OpenRequested(path); });
    setEnabled(!paths.isEmpty());
}

}  // namespace viewer
