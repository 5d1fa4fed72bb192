#pragma once

#include <QMenu>
#include <QStringList>

namespace viewer {

// The inputs opened last, newest first, kept in the viewer's settings and
// offered as a menu: each a download's manifest, or the folder or archives
// of a Takeout export.
class RecentDownloads : public QMenu {
    Q_OBJECT

public:
    explicit RecentDownloads(QWidget* parent);

    void Add(const QStringList& paths);

signals:
    void OpenRequested(const QStringList& paths);

private:
    void Rebuild(const QList<QStringList>& entries);
};

}  // namespace viewer
