#include "host/viewer/RecentDownloads.h"

#include <QSettings>
#include <QVariant>

namespace viewer {
namespace {

constexpr int kKept = 8;
const QString kKey = QStringLiteral("RecentDownloads");

// The entries as kept: each a list of paths, or a single path as kept before
// an entry could hold several.
QList<QStringList> Kept()
{
    QList<QStringList> entries;
    const QVariantList values = QSettings().value(kKey).toList();
    for (const QVariant& value : values)
        entries << value.toStringList();
    return entries;
}

}  // namespace

RecentDownloads::RecentDownloads(QWidget* parent)
    : QMenu(tr("Open &Recent"), parent)
{
    Rebuild(Kept());
}

void RecentDownloads::Add(const QStringList& paths)
{
    QList<QStringList> entries = Kept();
    entries.removeAll(paths);
    entries.prepend(paths);
    entries = entries.mid(0, kKept);
    QVariantList values;
    for (const QStringList& entry : entries)
        values << entry;
    QSettings().setValue(kKey, values);
    Rebuild(entries);
}

void RecentDownloads::Rebuild(const QList<QStringList>& entries)
{
    clear();
    for (const QStringList& paths : entries)
        addAction(paths.join(QStringLiteral(", ")), this, [this, paths] { emit OpenRequested(paths); });
    setEnabled(!entries.isEmpty());
}

}  // namespace viewer
